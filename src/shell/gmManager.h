// gmManager: the per-frame protocol of every screen controller - a wait counter, no update
// while the screen state machine covers the display, the device back key, pause and resume
// reports, and the flush of a pending save when the application is paused.
#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace velandra {

class Object;

class gmManager : public Behaviour {
public:
    // The screen's layout root, found by name in init().
    Object* now_canvas = nullptr;
    // Frames left during which the screen's update is skipped.
    int wait_time = 0;

    void start() final;
    void update() final;
    void onPause(bool paused) final;

    // now_canvas = the layout object of that name in the current scene.
    void init(std::string_view canvas_name);
    // The parent for objects the screen creates: its layout root.
    Object* parentT() const { return now_canvas; }
    // Skips the screen's update for the next t frames.
    void wait(int t) { wait_time = t; }
    // The device back key went down this frame.
    static bool backPush();

    virtual void backAct() {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void startEx() {}
    virtual void updateEx() {}

protected:
    gmManager() = default;
    gmManager(const gmManager&) = default;
};

}  // namespace velandra
