// SdlInput: the input layer over SDL events. Mouse mode (the desktop): the primary button and
// the pointer stand in for touch 0. Touch mode: the fingers of a touch screen. Escape (or the
// AC back key) is the device back key. Events are queued as they arrive and taken in at the
// start of a frame, one change of each button or finger per frame, so that a click shorter
// than a frame still shows a press frame and then a release frame.
#pragma once

#include <SDL.h>

#include <deque>
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/DrawList.h"

namespace velandra {

class SdlInput final : public Input {
public:
    explicit SdlInput(bool touchMode) : touchMode_(touchMode) {}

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
    // Forgets held buttons and fingers (the window lost focus while they were down).
    void releaseAll();

    void beginFrame() override;
    bool touchMode() const override { return touchMode_; }
    int touchCount() const override { return int(touches_.size()); }
    Touch touch(int index) const override;
    Vec2 mousePosition() const override { return mousePos_; }
    bool mouseDown() const override { return mouseDown_; }
    bool mouseHeld() const override { return mouseHeld_; }
    bool mouseUp() const override { return mouseUp_; }
    bool backPressed() const override { return back_; }
    Vec2 surfaceSize() const override { return surface_; }

private:
    enum class Kind { Down, Move, Up, Back };
    struct Event {
        Kind kind;
        int64_t finger;  // -1: the mouse
        Vec2 pos;        // surface pixels
    };
    struct Finger {
        int64_t id;
        Touch t;
        Vec2 last;  // position at the end of the previous frame
    };
    Finger* find(int64_t id);
    void apply(const Event& e);

    bool touchMode_;
    Vec2 scale_{1, 1};
    PixelRect viewport_{0, 0, 640, 960};
    Vec2 surface_{640, 960};
    std::deque<Event> queue_;
    std::vector<Finger> touches_;
    Vec2 mousePos_;
    bool buttonDown_ = false;  // the button's state after the events taken in so far
    bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
    bool back_ = false;
};

}  // namespace velandra
