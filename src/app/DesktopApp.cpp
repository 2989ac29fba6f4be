// DesktopApp: window, renderer, loop, events and the bench figures.
#include "app/DesktopApp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/UtcClock.h"
#include "platform/render/BakedDir.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScreenCapture.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlDraw.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlMixer.h"
#include "platform/sdl/SystemInfo.h"
#include "shell/Game.h"
#include "toolkit/libGame.h"

namespace velandra {

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kStep = 1.0 / 60.0;
// After a stall (a dragged window, a slow disk) the game catches up at most this many frames
// and drops the rest of the backlog instead of spiralling.
constexpr int kMaxCatchUp = 4;

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The window that shows a w x h screen at the largest whole-pixel size fitting in nine tenths
// of the desktop, never larger than the screen itself.
void fitWindow(int w, int h, int& ww, int& wh) {
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    const double s = std::min({1.0, usable.w * 0.9 / w, usable.h * 0.9 / h});
    ww = std::max(1, int(w * s));
    wh = std::max(1, int(h * s));
}

void printFigures(std::vector<double> wall, std::vector<double> cpu, double firstFrameMs) {
    auto pct = [](std::vector<double>& v, double p) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
    };
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf(
        "frames %zu\nstartup_to_first_frame_ms %.1f\nframe_wall_ms median %.3f p99 %.3f\n"
        "frame_cpu_ms median %.3f p99 %.3f\npeak_rss_mb %.1f\n",
        wall.size(), firstFrameMs, pct(wall, 0.5), pct(wall, 0.99), pct(cpu, 0.5), pct(cpu, 0.99),
        double(ru.ru_maxrss) / 1024.0);
}

struct Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Sdl() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
};

}  // namespace

int runDesktop(GameOptions options, const DesktopOptions& desk) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    Sdl sdl;
    // SDL falls back to drivers that draw nowhere ("offscreen", "dummy") when there is no
    // display; unless asked for by name they mean there is nothing to show a window on.
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    const bool ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    const std::string driver = ok && SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!ok || ((driver == "offscreen" || driver == "dummy") && !(wanted && *wanted))) {
        std::fprintf(stderr,
                     "velandra: no display to open a window on (%s).\n"
                     "Run it on a desktop, under a virtual display (xvfb-run ./play), or without "
                     "a window:\n  velandra --headless --script FILE   (see --help)\n",
                     ok ? "no DISPLAY or WAYLAND_DISPLAY" : SDL_GetError());
        return 3;
    }
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    // The sound device and the atlas pages come up on other threads while the window does.
    SdlMixer mixer(bakedDir());
    DrawAssets assets;
    std::string why;
    if (!assets.load(bakedDir(), &why)) std::fprintf(stderr, "velandra: %s\n", why.c_str());

    const BootDevice device = options.device;
    int ww = desk.windowWidth, wh = desk.windowHeight;
    if (ww <= 0 || wh <= 0) fitWindow(device.screenWidth, device.screenHeight, ww, wh);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (desk.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    sdl.window =
        SDL_CreateWindow("Velandra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
    if (!sdl.window) {
        std::fprintf(stderr, "velandra: the window cannot be opened: %s\n", SDL_GetError());
        return 3;
    }
    SDL_SetWindowMinimumSize(sdl.window, 160, 240);
    const bool vsync = desk.benchFrames <= 0;
    sdl.renderer = SDL_CreateRenderer(
        sdl.window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, 0);
    if (!sdl.renderer) {
        std::fprintf(stderr, "velandra: no renderer for the window: %s\n", SDL_GetError());
        return 3;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl.renderer, &info);
    const bool hasVsync = info.flags & SDL_RENDERER_PRESENTVSYNC;

    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(sdl.renderer, &dw, &dh);
    // The window is the device unless one is simulated: its pixels feed the display metrics.
    if (!desk.deviceGiven) options.device = {dw, dh, 0, 0};
    if (!desk.networkGiven) options.network = systemNetworkReachable();

    SystemClock clock;
    SdlInput input(desk.touch);
    static SystemBrowser systemBrowser;  // outlives every page request of the run
    setBrowser(&systemBrowser);
    Game game(options, {&clock, &input, &mixer, nullptr});
    ParticleSystem particles;
    particles.attach(game.engine());
    if (!game.start()) {
        std::fprintf(stderr, "velandra: the game cannot start (see the messages above)\n");
        // The player launched it from a menu and may not see stderr; a bench run waits for no one.
        const std::string why = "The game cannot start.\n\n" + game.startError();
        if (desk.benchFrames <= 0)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velandra", why.c_str(), sdl.window);
        return 1;
    }
    SdlDraw draw(sdl.renderer, assets, &particles);
    PendingCapture capture;
    setScreenCapture(&capture);

    const BootDisplay& shown = game.display();
    const Vec2 screen{float(options.device.screenWidth), float(options.device.screenHeight)};
    // Positions reach the game in the units its touch reader expects: device pixels for the
    // mouse, the rendering resolution for fingers.
    const Vec2 surface =
        desk.touch ? Vec2{float(shown.renderWidth), float(shown.renderHeight)} : screen;
    PixelRect viewport;
    auto remap = [&] {
        int winW = 1, winH = 1;
        SDL_GetWindowSize(sdl.window, &winW, &winH);
        SDL_GetRendererOutputSize(sdl.renderer, &dw, &dh);
        viewport = fitViewport({float(dw), float(dh)}, screen);
        input.setMapping(
            {float(dw) / float(std::max(winW, 1)), float(dh) / float(std::max(winH, 1))}, viewport,
            surface);
        libGame::setScreenSize(dw, dh);
    };
    remap();

    std::vector<double> wallMs, cpuMs;
    double firstFrameMs = -1;
    bool running = true, hidden = false, fullscreen = desk.fullscreen;
    double acc = kStep;  // the first frame runs at once
    Clock::time_point last = Clock::now();
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            int winW = 1, winH = 1;
            SDL_GetWindowSize(sdl.window, &winW, &winH);
            if (input.handle(e, {float(winW), float(winH)})) continue;
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                fullscreen = !fullscreen;
                SDL_SetWindowFullscreen(sdl.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            }
            if (e.type != SDL_WINDOWEVENT) continue;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    input.releaseAll();
                    game.setPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    game.setPaused(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    hidden = true;
                    mixer.pauseAll(true);
                    game.setPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (hidden) mixer.pauseAll(false);
                    hidden = false;
                    last = Clock::now();  // no catching up for the time away
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    remap();
                    break;
                default:
                    break;
            }
        }
        if (hidden && desk.benchFrames <= 0) {
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }

        const Clock::time_point now = Clock::now();
        acc += std::chrono::duration<double>(now - last).count();
        last = now;
        if (desk.benchFrames > 0) acc = kStep;  // as fast as the machine goes, one step a draw
        if (acc < kStep) {
            if (!hasVsync) SDL_Delay(Uint32(std::max(1.0, (kStep - acc) * 1000.0)));
            continue;
        }
        const Clock::time_point t0 = Clock::now();
        const double c0 = cpuSeconds();
        int steps = 0;
        for (; acc >= kStep && steps < kMaxCatchUp; ++steps, acc -= kStep)
            game.runFrame();
        if (acc >= kStep) acc = 0;
        draw.draw(game.engine().world(), viewport);
        if (const std::string path = capture.take(); !path.empty())
            if (!saveRendererPng(sdl.renderer, path))
                std::fprintf(stderr, "velandra: screenshot %s failed: %s\n", path.c_str(),
                             SDL_GetError());
        const bool lastBench = desk.benchFrames > 0 && int(wallMs.size()) + 1 >= desk.benchFrames;
        if (lastBench && !desk.shotFile.empty() && !saveRendererPng(sdl.renderer, desk.shotFile))
            std::fprintf(stderr, "velandra: screenshot %s failed\n", desk.shotFile.c_str());
        SDL_RenderPresent(sdl.renderer);
        if (firstFrameMs < 0) firstFrameMs = msSince(desk.started);
        if (desk.benchFrames > 0) {
            wallMs.push_back(msSince(t0));
            cpuMs.push_back((cpuSeconds() - c0) * 1000.0);
            if (lastBench) running = false;
        }
    }
    game.setPaused(true);  // the save is flushed as when a phone sends the game away
    if (const std::string notice = game.quitNotice(); !notice.empty())
        std::fprintf(stderr, "velandra: %s\n", notice.c_str());
    setScreenCapture(nullptr);
    if (desk.benchFrames > 0) {
        std::printf("renderer %s, window %dx%d, screen %dx%d\n", info.name, dw, dh,
                    options.device.screenWidth, options.device.screenHeight);
        printFigures(std::move(wallMs), std::move(cpuMs), firstFrameMs);
    }
    return 0;
}

}  // namespace velandra
