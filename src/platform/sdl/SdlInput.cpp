// SdlInput: SDL events -> raw events of the input queue, window -> surface mapping.
#include "platform/sdl/SdlInput.h"

#include <algorithm>

namespace velandra {

// Turns SDL events into touches, back presses and tilt for the inherited input queue. handle picks
// the case by event type and touch mode, converts positions with toSurface and passes them to
// down, move or up. Tilt has two sources sharing one acceleration value: pointerTilt replaces it
// on a mouse move, while tiltKey adds a step to what is there. toSurface works from the values
// stored by setMapping, so that must be called again when the window or viewport changes.
void SdlInput::setMapping(Vec2 drawablePerWindow, PixelRect viewport, Vec2 surface) {
    scale_ = drawablePerWindow;
    viewport_ = viewport;
    setSurfaceSize(surface);
}

Vec2 SdlInput::toSurface(Vec2 window) const {
    if (!(viewport_.w > 0 && viewport_.h > 0)) return {};
    const Vec2 surface = surfaceSize();
    const float px = window.x * scale_.x, py = window.y * scale_.y;
    // SDL counts y downwards, so y is flipped here. With scale 2, viewport {0, 0, 640, 960} and
    // surface 320 x 480, window point (80, 120) becomes drawable (160, 240), then surface (80,
    // 360). Points outside the viewport are not clamped.
    return {(px - viewport_.x) / viewport_.w * surface.x,
            (1 - (py - viewport_.y) / viewport_.h) * surface.y};
}

Vec2 SdlInput::pointerTilt(Vec2 window, Vec2 windowSize) {
    if (!(windowSize.x > 0 && windowSize.y > 0)) return {};
    // In a window 800 wide, x = 600 gives 0.5 and so a tilt of 0.125.
    const float fx = std::clamp(window.x / windowSize.x * 2 - 1, -1.0f, 1.0f);
    const float fy = std::clamp(1 - window.y / windowSize.y * 2, -1.0f, 1.0f);
    return {fx * POINTER_TILT, fy * POINTER_TILT};
}

bool SdlInput::tiltKey(SDL_Keycode key) {
    Vec2 g = acceleration();
    switch (key) {
        case SDLK_LEFT:
            g.x -= KEY_TILT_STEP;
            break;
        case SDLK_RIGHT:
            g.x += KEY_TILT_STEP;
            break;
        case SDLK_UP:
            g.y += KEY_TILT_STEP;
            break;
        case SDLK_DOWN:
            g.y -= KEY_TILT_STEP;
            break;
        default:
            return false;
    }
    // A device held still never reads more than gravity.
    setAcceleration({std::clamp(g.x, -1.0f, 1.0f), std::clamp(g.y, -1.0f, 1.0f)});
    return true;
}

bool SdlInput::handle(const SDL_Event& e, Vec2 windowSize) {
    switch (e.type) {
        case SDL_KEYDOWN:
            // Arrow keys come before the repeat check, so holding one keeps tilting, while a held
            // Escape goes back once.
            if (tiltKey(e.key.keysym.sym)) return true;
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
            setAcceleration(pointerTilt({float(e.motion.x), float(e.motion.y)}, windowSize));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!touchMode()) return false;
            const Vec2 at = toSurface({e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y});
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
