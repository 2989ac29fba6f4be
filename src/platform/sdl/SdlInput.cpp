// SdlInput: SDL events -> raw events of the input queue, window -> surface mapping.
#include "platform/sdl/SdlInput.h"

namespace velandra {

// The viewport is in drawable pixels and the scale turns window units into those, so both must be
// set anew when the window's size or pixel density changes.
void SdlInput::setMapping(Vec2 drawablePerWindow, PixelRect viewport, Vec2 surface) {
    scale_ = drawablePerWindow;
    viewport_ = viewport;
    setSurfaceSize(surface);
}

Vec2 SdlInput::toSurface(Vec2 window) const {
    // Before a usable viewport is set, every point maps to the origin instead of dividing by zero.
    if (!(viewport_.w > 0 && viewport_.h > 0)) return {};
    const Vec2 surface = surfaceSize();
    const float px = window.x * scale_.x, py = window.y * scale_.y;
    // Window y runs down and surface y up, hence the 1 minus. With scale 2, an 800x600 viewport at
    // the origin and a 1280x720 surface, window point (100, 75) becomes (320, 540). Points outside
    // the viewport are not clamped.
    return {(px - viewport_.x) / viewport_.w * surface.x,
            (1 - (py - viewport_.y) / viewport_.h) * surface.y};
}

bool SdlInput::handle(const SDL_Event& e, Vec2 windowSize) {
    switch (e.type) {
        case SDL_KEYDOWN:
            // Key repeats are dropped, so holding the key goes back one step only.
            if (e.key.repeat ||
                (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK))
                return false;
            back();
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // In touch mode the fingers come as touch events; SDL's mouse copies are ignored.
            if (touchMode() || e.button.button != SDL_BUTTON_LEFT) return false;
            const Vec2 at = toSurface({float(e.button.x), float(e.button.y)});
            if (e.type == SDL_MOUSEBUTTONDOWN)
                down(at);
            else
                up(at);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (touchMode()) return false;
            move(toSurface({float(e.motion.x), float(e.motion.y)}));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!touchMode()) return false;
            // SDL gives finger positions as fractions of the window, so they are scaled to window
            // units before the common mapping.
            const Vec2 at = toSurface({e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y});
            // The id keeps several fingers apart from press to release.
            const auto id = int64_t(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN)
                down(at, id);
            else if (e.type == SDL_FINGERUP)
                up(at, id);
            else
                move(at, id);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace velandra
