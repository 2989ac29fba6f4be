// WebLoop: events, one frame, drawing.
#include "web/WebLoop.h"

#include <emscripten.h>

#include "platform/core/World.h"
#include "shell/LayoutSpace.h"
#include "toolkit/libTouch.h"

namespace velandra::web {

// The viewport is worked out here so that the first tick can already draw.
WebLoop::WebLoop(DesktopSession& session) : s_(session), viewport_(session.remap()) {}

void WebLoop::tick(double now) {
    const double started = emscripten_get_now();
    pollEvents();
    // Can be 0 when callbacks come faster than 60 Hz; such a tick runs and draws nothing, yet
    // still counts in the mean frame time.
    const int steps = pacer_.stepsAt(now);
    for (int i = 0; i < steps; ++i)
        s_.game().runFrame();
    // A frame like the one shown is not drawn again: the canvas keeps what it shows until the
    // next draw.
    if (steps > 0 && s_.draw().drawChanged(s_.game().engine().world(), viewport_))
        SDL_RenderPresent(s_.renderer());
    totalMs_ += emscripten_get_now() - started;
    ++frames_;
}

void WebLoop::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        int winW = 1, winH = 1;
        SDL_GetWindowSize(s_.window(), &winW, &winH);
        if (s_.input().handle(e, {float(winW), float(winH)})) continue;
        if (e.type == SDL_WINDOWEVENT) windowEvent(e.window);
        // Lost targets need only their contents drawn again, while a device reset takes the
        // textures with it.
        if (e.type == SDL_RENDER_TARGETS_RESET) s_.draw().targetsLost();
        if (e.type == SDL_RENDER_DEVICE_RESET) s_.draw().deviceLost();
    }
}

void WebLoop::windowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_HIDDEN:
            s_.input().releaseAll();
            s_.game().setPaused(true);  // saves, as when a phone sends the game away
            // A page that merely loses focus keeps its mixer running; a hidden one is silenced
            // too.
            if (e.event == SDL_WINDOWEVENT_HIDDEN) s_.mixer().pauseAll(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_SHOWN:
            // Focus alone needs no restart, since a visible page kept getting callbacks and the
            // pacer stayed current.
            if (e.event == SDL_WINDOWEVENT_SHOWN) pacer_.restart();  // no catching up
            s_.mixer().pauseAll(false);
            s_.game().setPaused(false);
            s_.draw().invalidate();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            viewport_ = s_.remap();
            // An unchanged world would otherwise not be drawn again in the new viewport.
            s_.draw().invalidate();
            break;
        default:
            break;
    }
}

// On false, fx and fy are left as they were. With a 600-pixel-wide drawable and a viewport at x
// 100, 400 wide, u = 0.25 gives fx = (100 + 100) / 600, about 0.33.
bool WebLoop::locate(const char* name, float& fx, float& fy) const {
    const Object* o = name && *name ? s_.game().engine().world().find(name) : nullptr;
    if (!o) return false;
    const CPoint c = layoutCentreOf(*o);
    // Layout -> the game's surface (y up) -> the drawable, through the letterboxed viewport.
    const Vec2 px = libTouch::layoutMap().toPixels({c.x, c.y});
    const GameOptions& opt = s_.game().options();
    const float u = px.x / float(opt.device.screenWidth);
    // Flips y: a point a quarter of the way up the surface lies at 0.75 from the top.
    const float v = 1 - px.y / float(opt.device.screenHeight);
    const float dw = float(s_.drawableWidth()), dh = float(s_.drawableHeight());
    if (!(dw > 0 && dh > 0)) return false;
    fx = (viewport_.x + u * viewport_.w) / dw;
    fy = (viewport_.y + v * viewport_.h) / dh;
    return true;
}

}  // namespace velandra::web
