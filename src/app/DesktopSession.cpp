// DesktopSession: SDL, window, renderer, sound, input and the game, brought up in order.
#include "app/DesktopSession.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/render/BakedDir.h"
#include "platform/render/FrameBuilder.h"
#include "platform/sdl/SystemInfo.h"
#include "platform/services/ShareSheet.h"
#include "platform/store/FileStore.h"
#include "toolkit/libGame.h"

namespace velandra {

namespace {

// The window that shows a w x h screen at the largest whole-pixel size fitting in nine tenths
// of the desktop, never larger than the screen itself.
void fitWindow(int w, int h, int& ww, int& wh) {
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    const double s = std::min({1.0, usable.w * 0.9 / w, usable.h * 0.9 / h});
    ww = std::max(1, int(w * s));
    wh = std::max(1, int(h * s));
}

}  // namespace

DesktopSession::Sdl::~Sdl() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

DesktopSession::~DesktopSession() {
    if (draw_) setScreenCapture(nullptr);  // installed with the drawing; goes before capture_
}

int DesktopSession::openWindow(const DesktopOptions& desk, const BootDevice& device) {
    int ww = desk.windowWidth, wh = desk.windowHeight;
    if (ww <= 0 || wh <= 0) fitWindow(device.screenWidth, device.screenHeight, ww, wh);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (desk.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    sdl_.window =
        SDL_CreateWindow("Velandra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
    if (!sdl_.window) {
        std::fprintf(stderr, "velandra: the window cannot be opened: %s\n", SDL_GetError());
        return 3;
    }
    SDL_SetWindowMinimumSize(sdl_.window, 160, 240);
    const bool vsync = desk.benchFrames <= 0;
    sdl_.renderer = SDL_CreateRenderer(
        sdl_.window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!sdl_.renderer) sdl_.renderer = SDL_CreateRenderer(sdl_.window, -1, 0);
    if (!sdl_.renderer) {
        std::fprintf(stderr, "velandra: no renderer for the window: %s\n", SDL_GetError());
        return 3;
    }
    SDL_GetRendererInfo(sdl_.renderer, &info_);
    SDL_GetRendererOutputSize(sdl_.renderer, &dw_, &dh_);
    return 0;
}

int DesktopSession::open(GameOptions& options, const DesktopOptions& desk, RunRecorder* recorder) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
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
    mixer_.emplace(bakedDir());
    std::string why;
    if (!assets_.load(bakedDir(), &why)) std::fprintf(stderr, "velandra: %s\n", why.c_str());

    if (const int status = openWindow(desk, options.device); status != 0) return status;
    // The window is the device unless one is simulated: its pixels feed the display metrics.
    if (!desk.deviceGiven) options.device = {dw_, dh_, 0, 0};
    if (!desk.networkGiven) options.network = systemNetworkReachable();

    input_.emplace(desk.touch);
    static SystemBrowser systemBrowser;  // outlives every page request of the run
    setBrowser(&systemBrowser);
    // No share sheet on the desktop: the message and the link go to the clipboard.
    static ClipboardShareSheet clipboard(
        options.dataDir.empty() ? FileStore::defaultFolder() : options.dataDir,
        [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    setShareSheet(&clipboard);
    UtcClock* clock = &clock_;
    if (recorder) clock = &recorder->clock();
    game_.emplace(options, GamePlatform{clock, &*input_, &*mixer_, nullptr});
    particles_.attach(game_->engine());
    if (recorder && !beginRecording(*recorder, options, desk)) return 1;
    if (!game_->start()) {
        std::fprintf(stderr, "velandra: the game cannot start (see the messages above)\n");
        // The player launched it from a menu and may not see stderr; a bench run waits for no one.
        const std::string why = "The game cannot start.\n\n" + game_->startError();
        if (desk.benchFrames <= 0)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velandra", why.c_str(), sdl_.window);
        return 1;
    }
    if (recorder) recorder->attach(*game_, *input_);
    draw_.emplace(sdl_.renderer, assets_, &particles_);
    draw_->setMutedLate(true);  // a window keeps its frame time; a button may mute a frame late
    setScreenCapture(&capture_);

    const BootDisplay& shown = game_->display();
    screen_ = {float(options.device.screenWidth), float(options.device.screenHeight)};
    // Positions reach the game in the units its touch reader expects: device pixels for the
    // mouse, the rendering resolution for fingers.
    surface_ = desk.touch ? Vec2{float(shown.renderWidth), float(shown.renderHeight)} : screen_;
    return 0;
}

bool DesktopSession::beginRecording(RunRecorder& recorder, const GameOptions& options,
                                    const DesktopOptions& desk) {
    const FileStore* store = game_->fileStore();
    // A save the game refuses is told by its start; there is no run to record then.
    if (store && !store->refusal().empty()) return true;
    for (const std::string& f : {desk.recordFile, desk.recordFile + ".save"}) {
        if (store && store->ownsPath(f)) {
            std::fprintf(stderr,
                         "velandra: %s is one of the save's own files; record to a file "
                         "of its own\n",
                         f.c_str());
            return false;
        }
    }
    std::string why;
    if (recorder.begin(options, desk.touch, game_->store(), why)) return true;
    std::fprintf(stderr, "velandra: %s\n", why.c_str());
    return false;
}

PixelRect DesktopSession::remap() {
    int winW = 1, winH = 1;
    SDL_GetWindowSize(sdl_.window, &winW, &winH);
    SDL_GetRendererOutputSize(sdl_.renderer, &dw_, &dh_);
    const PixelRect viewport = fitViewport({float(dw_), float(dh_)}, screen_);
    input_->setMapping(
        {float(dw_) / float(std::max(winW, 1)), float(dh_) / float(std::max(winH, 1))}, viewport,
        surface_);
    libGame::setScreenSize(dw_, dh_);
    return viewport;
}

}  // namespace velandra
