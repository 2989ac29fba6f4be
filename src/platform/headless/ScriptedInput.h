// ScriptedInput: input from a script instead of a device. Presses, moves and releases are
// queued and taken in at the next frame, one event per finger per frame, so a script that says
// "down, up" produces a press frame followed by a release frame.
#pragma once

#include <deque>
#include <vector>

#include "platform/input/Input.h"

namespace velandra {

class ScriptedInput final : public Input {
public:
    // touchMode: report fingers (a phone); otherwise the mouse carries finger 0 (the desktop).
    // surfacePx: the pixel size of the simulated surface.
    explicit ScriptedInput(bool touchMode = true, Vec2 surfacePx = {640, 960});

    // Positions are pixels (origin bottom-left, y up); fromLayout gives the pixel position that
    // the game reads back as a layout point, with the map the game converts through.
    void setLayoutMap(const LayoutMap& map) { map_ = map; }
    Vec2 fromLayout(Vec2 layout) const { return map_.toPixels(layout); }

    // A finger already down ignores down; one not down ignores move, up and cancel. In mouse
    // mode only finger 0 exists, and a move without the button held moves the pointer.
    void down(Vec2 px, int finger = 0);
    void move(Vec2 px, int finger = 0);
    void up(Vec2 px, int finger = 0);
    void cancel(int finger = 0);
    void back();
    // Events still waiting for a frame.
    size_t pending() const { return queue_.size(); }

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
    enum class Kind { Down, Move, Up, Cancel, Back };
    struct Event {
        Kind kind;
        int finger;
        Vec2 px;
    };
    struct Finger {
        int id;
        Touch t;
    };
    void apply(const Event& e);
    void applyTouch(const Event& e);
    void applyMouse(const Event& e);
    Finger* findFinger(int id);

    bool touchMode_;
    Vec2 surface_;
    LayoutMap map_;
    std::deque<Event> queue_;
    std::vector<Finger> touches_;
    Vec2 mousePos_;
    bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
    bool back_ = false;
};

}  // namespace velandra
