// SdlInput: the input layer over SDL events. Mouse mode (the desktop): the primary button and
// the pointer stand in for touch 0. Touch mode: the fingers of a touch screen. Escape (or the
// AC back key) is the device back key. Events go into the shared input queue as they arrive,
// in surface pixels, and are folded into phases there at the start of a frame. A desktop has no
// tilt sensor: the pointer's place over the window (from its centre to an edge, a quarter of
// gravity) and the arrow keys (a step each press, up to a full gravity) stand in for it.
#pragma once

#include <SDL.h>

#include "platform/input/InputQueue.h"
#include "platform/render/DrawList.h"

namespace velandra {

class SdlInput final : public InputQueue {
public:
    // The tilt of the pointer at a window edge, and of one arrow key press.
    static constexpr float POINTER_TILT = 0.25f;
    static constexpr float KEY_TILT_STEP = 0.05f;

    explicit SdlInput(bool touchMode) : InputQueue(touchMode) {}

    // Where the screen shows inside the window: window coordinates -> drawable pixels
    // (high-DPI scale), the viewport in drawable pixels, and the surface size the game's
    // positions are measured in (the device screen in mouse mode, the rendering resolution in
    // touch mode).
    void setMapping(Vec2 drawablePerWindow, PixelRect viewport, Vec2 surface);
    // Window coordinates (or a touch's 0-1 window fractions times the window size) -> surface
    // pixels, origin bottom-left, y up.
    Vec2 toSurface(Vec2 window) const;

    // Feeds one SDL event; returns true when it was an input event this layer uses.
    bool handle(const SDL_Event& e, Vec2 windowSize);

    // The stand-in tilt of a pointer at window coordinates in a window of that size.
    static Vec2 pointerTilt(Vec2 window, Vec2 windowSize);

private:
    // An arrow key moved the tilt; false for any other key.
    bool tiltKey(SDL_Keycode key);

    Vec2 scale_{1, 1};
    PixelRect viewport_{0, 0, 640, 960};
};

}  // namespace velandra
