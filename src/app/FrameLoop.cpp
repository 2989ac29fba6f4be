// FrameLoop: events, pacing, steps, drawing and presenting.
#include "app/FrameLoop.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/sdl/Screenshot.h"

namespace velandra {

namespace {

constexpr double kStep = 1.0 / 60.0;
// After a stall (a dragged window, a slow disk) the game catches up at most this many frames
// and drops the rest of the backlog instead of spiralling.
constexpr int kMaxCatchUp = 4;

}  // namespace

FrameLoop::FrameLoop(DesktopSession& session, const DesktopOptions& desk, BenchRun& bench,
                     BenchSequence* sequence, RunRecorder* recorder)
    : s_(session),
      desk_(desk),
      bench_(bench),
      sequence_(sequence),
      recorder_(recorder),
      fullscreen_(desk.fullscreen),
      acc_(kStep) {  // the first frame runs at once
    remap();
}

void FrameLoop::remap() {
    viewport_ = s_.remap();
    if (recorder_) recorder_->windowSize(s_.drawableWidth(), s_.drawableHeight());
}

void FrameLoop::setPaused(bool paused) {
    if (recorder_) recorder_->setPaused(paused);
    s_.game().setPaused(paused);
}

void FrameLoop::run() {
    while (running_) {
        pollEvents();
        if (hidden_ && !bench_.active()) {
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        const Clock::time_point now = Clock::now();
        acc_ += std::chrono::duration<double>(now - last_).count();
        last_ = now;
        if (bench_.active()) acc_ = kStep;  // as fast as the machine goes, one step a draw
        if (acc_ < kStep) {
            // Presenting waits for vsync; a frame that drew nothing has no present to wait on.
            if (!s_.hasVsync() || !presented_)
                SDL_Delay(Uint32(std::max(1.0, (kStep - acc_) * 1000.0)));
            continue;
        }
        bench_.frameStarted();
        int steps = 0;
        for (; acc_ >= kStep && steps < kMaxCatchUp; ++steps, acc_ -= kStep) {
            if (sequence_ && !sequence_->beforeFrame(s_.game(), s_.input())) running_ = false;
            if (recorder_) recorder_->beforeFrame();
            s_.game().runFrame();
        }
        if (acc_ >= kStep) acc_ = 0;
        drawFrame();
        if (bench_.done()) running_ = false;
    }
}

void FrameLoop::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        int winW = 1, winH = 1;
        SDL_GetWindowSize(s_.window(), &winW, &winH);
        if (s_.input().handle(e, {float(winW), float(winH)})) continue;
        if (e.type == SDL_QUIT) running_ = false;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
            fullscreen_ = !fullscreen_;
            SDL_SetWindowFullscreen(s_.window(), fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        }
        if (e.type == SDL_WINDOWEVENT) windowEvent(e.window);
        if (e.type == SDL_RENDER_TARGETS_RESET) s_.draw().targetsLost();
        if (e.type == SDL_RENDER_DEVICE_RESET) s_.draw().deviceLost();
    }
}

void FrameLoop::windowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            s_.input().releaseAll();
            setPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setPaused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            s_.mixer().pauseAll(true);
            setPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (hidden_) s_.mixer().pauseAll(false);
            hidden_ = false;
            last_ = Clock::now();  // no catching up for the time away
            s_.draw().invalidate();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            remap();
            s_.draw().invalidate();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            s_.draw().invalidate();  // the window lost what it showed
            break;
        default:
            break;
    }
}

void FrameLoop::drawFrame() {
    SDL_Renderer* renderer = s_.renderer();
    // A frame like the one on the screen is neither drawn nor presented, unless a screenshot
    // reads it back: after a present the back buffer holds nothing that can be relied on.
    const std::string path = s_.capture().take();
    const bool benchShot = bench_.lastFrame() && !desk_.shotFile.empty();
    if (!path.empty() || benchShot) s_.draw().invalidate();
    presented_ = s_.draw().drawChanged(s_.game().engine().world(), viewport_);
    if (!presented_) {
        bench_.frameDone(false);
        return;
    }
    if (!path.empty() && !saveRendererPng(renderer, path))
        std::fprintf(stderr, "velandra: screenshot %s failed: %s\n", path.c_str(), SDL_GetError());
    if (benchShot && !saveRendererPng(renderer, desk_.shotFile))
        std::fprintf(stderr, "velandra: screenshot %s failed\n", desk_.shotFile.c_str());
    SDL_RenderPresent(renderer);
    bench_.frameDone(true);
}

}  // namespace velandra
