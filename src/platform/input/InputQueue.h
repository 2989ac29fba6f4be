// InputQueue: the one place where raw presses, moves, releases and back presses become the
// phases the game reads each frame. Backends (the SDL window, the headless script) only push
// raw events here as they happen; beginFrame takes them in.
//
// Folding rule: each frame shows at most one change per touch - it began, it moved, or it
// ended (or was cancelled) - and events wait, in order, for the frame that can show them.
//   - Moves of a held touch within one frame are folded into one Moved; the trail keeps every
//     point, the delta spans them all. A move to where the touch already is changes nothing.
//   - A press is seen where it landed: moves after it wait for the next frame.
//   - A release after moves in the same frame waits for the next frame, so the movement is
//     seen as a drag and the release as a release; a press and release within one frame give
//     a Began frame and then an Ended frame.
//   - Events of one touch never overtake each other; different touches do not hold each other
//     back. One back press per frame; more wait.
//   - Presses of a touch already down, and moves or releases of one that is not, are ignored
//     (in mouse mode a move with the button up moves the pointer).
// Transitions come at human speed, so the wait never grows; moves never wait more than a frame.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/input/Input.h"

namespace velandra {

class InputQueue : public Input {
public:
    // touchMode: fingers by id; otherwise only id 0 exists, the mouse. Positions are surface
    // pixels (origin bottom-left, y up) of a surface of the given size.
    explicit InputQueue(bool touchMode = false, Vec2 surfacePx = {640, 960});

    enum class Kind : uint8_t { Down, Move, Up, Cancel, Back };
    struct Event {
        Kind kind;
        int64_t id;
        Vec2 px;
    };
    // Told of every event a frame takes in and acts on, in order, from inside beginFrame (a
    // recording of the run); events it ignores are not told. Null for nobody.
    void setTakenObserver(std::function<void(const Event&)> fn) { observer_ = std::move(fn); }

    void down(Vec2 px, int64_t id = 0);
    void move(Vec2 px, int64_t id = 0);
    void up(Vec2 px, int64_t id = 0);
    void cancel(int64_t id = 0);  // the system took the touch away; a mouse button comes up
    void back();
    // Lifts every touch that is down, or will be once the waiting events are in (the window
    // lost focus and will not report the releases).
    void releaseAll();
    // The tilt a sensor reads now; it needs no frame to be seen, as a sensor is sampled.
    void setAcceleration(Vec2 g) { accel_ = g; }
    // Events still waiting for a frame.
    size_t pending() const { return queue_.size(); }

    void beginFrame() override;
    bool touchMode() const override { return touchMode_; }
    int touchCount() const override { return touchMode_ ? int(contacts_.size()) : 0; }
    Touch touch(int index) const override;
    std::span<const Vec2> trail(int index) const override;
    Vec2 mousePosition() const override { return pointer_; }
    bool mouseDown() const override;
    bool mouseHeld() const override;
    bool mouseUp() const override;
    bool backPressed() const override { return back_; }
    Vec2 surfaceSize() const override { return surface_; }
    Vec2 acceleration() const override { return accel_; }

protected:
    void setSurfaceSize(Vec2 px) { surface_ = px; }

private:
    struct Contact {
        int64_t id;
        Touch t;
        Vec2 from;                // position at the end of the previous frame
        std::vector<Vec2> trail;  // points taken in this frame
        bool held() const {
            return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        }
    };
    // Applies e, or ignores it; false when it must wait for a later frame.
    bool take(const Event& e);
    Contact* find(int64_t id);
    const Contact* mouse() const;
    const Contact* at(int index) const;

    bool touchMode_;
    Vec2 surface_;
    std::deque<Event> queue_;
    std::vector<Contact> contacts_;  // in the order they began
    Vec2 pointer_;                   // mouse mode: the pointer, button down or not
    bool back_ = false;
    std::function<void(const Event&)> observer_;
    Vec2 accel_;
};

}  // namespace velandra
