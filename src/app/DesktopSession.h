// DesktopSession: everything a desktop run needs, set up in order - SDL, the sound device, the
// atlas pages, the window and its renderer, the input, the game and its drawing - and torn
// down in reverse when the session goes.
#pragma once

#include <SDL.h>

#include <optional>

#include "app/DesktopApp.h"
#include "platform/core/UtcClock.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScreenCapture.h"
#include "platform/sdl/SdlDraw.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlMixer.h"
#include "shell/Game.h"
#include "shell/RunRecorder.h"

namespace velandra {

class DesktopSession {
public:
    DesktopSession() = default;
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Opens the window and starts the game; 0, or the exit status after saying what failed.
    // options.device and options.network take the window's and the system's values unless
    // the command line gave them.
    // recorder: when the run is recorded - its clock is the game's, and it is told the save
    // the game starts from before the game reads it.
    int open(GameOptions& options, const DesktopOptions& desk, RunRecorder* recorder = nullptr);

    // Fits the screen to the window's current size: the viewport to draw into, and the
    // mapping of window positions to the game's surface.
    PixelRect remap();

    SDL_Window* window() const { return sdl_.window; }
    SDL_Renderer* renderer() const { return sdl_.renderer; }
    const SDL_RendererInfo& rendererInfo() const { return info_; }
    bool hasVsync() const { return info_.flags & SDL_RENDERER_PRESENTVSYNC; }
    // The renderer's output size at the last remap.
    int drawableWidth() const { return dw_; }
    int drawableHeight() const { return dh_; }

    SdlMixer& mixer() { return *mixer_; }
    SdlInput& input() { return *input_; }
    Game& game() { return *game_; }
    SdlDraw& draw() { return *draw_; }
    PendingCapture& capture() { return capture_; }

private:
    // SDL itself, the last to go.
    struct Sdl {
        SDL_Window* window = nullptr;
        SDL_Renderer* renderer = nullptr;
        ~Sdl();
    };
    int openWindow(const DesktopOptions& desk, const BootDevice& device);
    // The header and the start save, before the game reads the save; false after saying why.
    bool beginRecording(RunRecorder& recorder, const GameOptions& options,
                        const DesktopOptions& desk);

    Sdl sdl_;
    SDL_RendererInfo info_{};
    int dw_ = 0, dh_ = 0;
    Vec2 screen_, surface_;  // the device screen; what input positions are measured in
    // Declared in the order they come up, so that they go in reverse.
    std::optional<SdlMixer> mixer_;
    DrawAssets assets_;
    SystemClock clock_;
    std::optional<SdlInput> input_;
    std::optional<Game> game_;
    ParticleSystem particles_;
    std::optional<SdlDraw> draw_;
    PendingCapture capture_;
};

}  // namespace velandra
