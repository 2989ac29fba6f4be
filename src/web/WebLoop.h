// WebLoop: the game's frames in a browser page. The page's animation callback calls tick(),
// which takes the events of the moment, runs the game's fixed 60 Hz steps that the time since
// the last callback holds (StepPacer: one per callback on a 60 Hz display) and draws. Nothing in it
// waits, as the page would freeze. A hidden page gets no callbacks: the game pauses (and saves)
// when the page is hidden or loses focus, and does not catch up for the time away.
#pragma once

#include <SDL.h>

#include "app/DesktopSession.h"
#include "platform/core/StepPacer.h"

namespace velandra::web {

class WebLoop {
public:
    explicit WebLoop(DesktopSession& session);

    // One animation callback's work; now in milliseconds.
    void tick(double now);
    // Where the named object's centre is on the canvas, as fractions of its width and height
    // from the top-left; false when no such object is on screen.
    bool locate(const char* name, float& fx, float& fy) const;
    // Mean time tick() took over the frames so far, in milliseconds, and their count.
    double meanFrameMs() const { return frames_ ? totalMs_ / frames_ : 0; }
    int frames() const { return frames_; }

private:
    void pollEvents();
    void windowEvent(const SDL_WindowEvent& e);

    DesktopSession& s_;
    PixelRect viewport_;
    StepPacer pacer_;
    int frames_ = 0;
    double totalMs_ = 0;
};

}  // namespace velandra::web
