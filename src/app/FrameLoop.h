// FrameLoop: the desktop's frames until the window closes - window and input events, the
// fixed 60 Hz step from the wall clock (vsync when the renderer has it, never more than a few
// catch-up frames), drawing, screenshots and presenting. A frame that would draw what the
// window already shows is neither drawn nor presented (an idle screen costs its steps and the
// building of its draw list); exposing or resizing the window, or a screenshot, draws it again.
// With a bench run it steps once per frame as fast as the machine goes and stops after the
// last measured frame, or sooner when its sequence (a script or the bot) is over. With a
// recorder, what the frames take in, the pauses and the window's size are written down too.
#pragma once

#include <chrono>

#include "app/BenchRun.h"
#include "app/DesktopSession.h"
#include "shell/BenchSequence.h"
#include "shell/RunRecorder.h"

namespace velandra {

class FrameLoop {
public:
    // sequence: with a bench run, what is played before each step; null for nothing.
    // recorder: the run's recording, or null.
    FrameLoop(DesktopSession& session, const DesktopOptions& desk, BenchRun& bench,
              BenchSequence* sequence = nullptr, RunRecorder* recorder = nullptr);

    void run();

private:
    using Clock = std::chrono::steady_clock;
    void pollEvents();
    void windowEvent(const SDL_WindowEvent& e);
    void drawFrame();
    void remap();
    void setPaused(bool paused);

    DesktopSession& s_;
    const DesktopOptions& desk_;
    BenchRun& bench_;
    BenchSequence* sequence_;
    RunRecorder* recorder_;
    PixelRect viewport_;
    bool running_ = true, hidden_ = false, fullscreen_;
    bool presented_ = false;  // the last frame was drawn and presented
    double acc_;              // wall time not yet stepped, seconds
    Clock::time_point last_ = Clock::now();
};

}  // namespace velandra
