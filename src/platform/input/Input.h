// Input: what the input layer reports each frame - the touches in order, the mouse, the back
// key - and how its pixel positions map to layout units.
#pragma once

#include <cstdint>
#include <span>

#include "platform/core/Math.h"

namespace velandra {

enum class TouchPhase : int8_t { Began, Moved, Stationary, Ended, Canceled };

// Positions are pixels of the input surface with the origin at its bottom-left corner, y up.
struct Touch {
    Vec2 position;
    Vec2 delta;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Stationary;
};

// Pixel position -> layout units (origin top-left of the 640 x 960 reference, y down):
// x' = x * scale + left, y' = top + scale * (heightPx - y).
struct LayoutMap {
    float scale = 1;       // layout units per pixel
    float left = 0;        // layout x of pixel column 0
    float top = 0;         // layout y of the surface's top edge
    float heightPx = 960;  // surface height in pixels

    Vec2 toLayout(Vec2 px) const { return {px.x * scale + left, top + scale * (heightPx - px.y)}; }
    // The pixel position that toLayout maps to layout, or the nearest float to it.
    Vec2 toPixels(Vec2 layout) const;
};

class Input {
public:
    virtual ~Input() = default;

    // Takes in what happened since the previous frame; called once at the start of a frame.
    virtual void beginFrame() = 0;

    // Touch mode: the device reports fingers (a phone, a touch screen). Otherwise mouse mode:
    // the mouse stands in for touch 0 (the desktop). Fixed for the life of the input.
    virtual bool touchMode() const = 0;

    // Touches of this frame in the order they began, ended ones included in their last frame.
    virtual int touchCount() const = 0;
    // index 0 ... touchCount() - 1; any other index gives a default touch.
    virtual Touch touch(int index) const = 0;
    // The positions a touch passed through this frame, oldest first and ending at its position,
    // so that a sweep sees every point the player made; empty when it held still. In mouse
    // mode index 0 is the mouse while its button is down.
    virtual std::span<const Vec2> trail(int index) const = 0;

    // The primary mouse button: pressed this frame, down now (also in the frame it was
    // pressed), released this frame.
    virtual Vec2 mousePosition() const = 0;
    virtual bool mouseDown() const = 0;
    virtual bool mouseHeld() const = 0;
    virtual bool mouseUp() const = 0;

    // The device back key (Escape on the desktop) went down this frame.
    virtual bool backPressed() const = 0;

    // Pixel size of the surface the positions refer to (the camera's screen for hit tests).
    virtual Vec2 surfaceSize() const = 0;

    // The device's acceleration along its x (right) and y (up) axes, in units of gravity: how
    // far it is tilted. On the desktop the pointer and the arrow keys stand in for it.
    virtual Vec2 acceleration() const = 0;
};

// The current input; never null. The default one reports nothing; passing nullptr restores it.
Input& input();
void setInput(Input* in);

}  // namespace velandra
