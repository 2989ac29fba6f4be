// What the idle main menu costs a window over an empty frame: both drawn in one process, through
// the game's own renderer, so that the ratio shows the rasteriser's share (run it under a
// virtual display with few raster threads, LP_NUM_THREADS=2, as a two-core machine has).
// Without a display it reports an error and measures nothing.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/BakedDir.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sdl/SdlDraw.h"
#include "platform/store/MemoryStore.h"
#include "shell/HeadlessDriver.h"

namespace velandra {
namespace {

class SilentLog final : public LogSink {
public:
    void write(LogLevel, const std::string&) override {}
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

template <class F>
double timedMs(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_MenuOverEmptyFrame(benchmark::State& state) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display (run it under xvfb-run)");
        return;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy") {
        SDL_Quit();
        state.SkipWithError("no display (run it under xvfb-run)");
        return;
    }
    IMG_Init(IMG_INIT_PNG);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SilentLog log;
    setLogSink(&log);
    {
        MemoryStore store;
        std::ostringstream out;
        GameOptions options;
        options.lang = "en";
        HeadlessDriver game(options, out, out, &store);
        game.start();
        game.until("MAINMENU", 600);
        const BootDisplay& d = game.game().display();
        SDL_Window* window = SDL_CreateWindow("bench", 0, 0, d.renderWidth, d.renderHeight, 0);
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        if (!renderer) {
            state.SkipWithError(SDL_GetError());
        } else {
            DrawAssets assets;
            assets.load(bakedDir(), nullptr);
            ParticleSystem particles;
            particles.attach(game.game().engine());
            SdlDraw draw(renderer, assets, &particles);
            const PixelRect vp{0, 0, float(d.renderWidth), float(d.renderHeight)};
            auto menu = [&] {
                game.game().runFrame();
                draw.draw(game.game().engine().world(), vp);
                SDL_RenderPresent(renderer);
            };
            auto empty = [&] {
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                SDL_RenderClear(renderer);
                SDL_RenderPresent(renderer);
            };
            for (int i = 0; i < 30; ++i) {  // pages uploaded, texts rasterised
                menu();
                empty();
            }
            std::vector<double> emptyMs, menuMs;
            for (auto _ : state) {
                emptyMs.push_back(timedMs(empty));
                menuMs.push_back(timedMs(menu));
            }
            std::vector<double> logicMs;
            for (int i = 0; i < 300; ++i)
                logicMs.push_back(timedMs([&] { game.game().runFrame(); }));
            state.counters["logic_ms"] = median(logicMs);
            state.counters["from_layer"] = double(draw.layerBatches());
            state.counters["batches"] = double(draw.lastFrame().batches.size());
            const double e = median(emptyMs), m = median(menuMs);
            state.counters["empty_ms"] = e;
            state.counters["menu_ms"] = m;
            state.counters["ratio"] = e > 0 ? m / e : 0;
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(renderer, &info);
            state.SetLabel(std::string(info.name ? info.name : "?") + " " +
                           std::to_string(d.renderWidth) + "x" + std::to_string(d.renderHeight));
        }
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    setLogSink(nullptr);
    IMG_Quit();
    SDL_Quit();
}
BENCHMARK(BM_MenuOverEmptyFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velandra
