// What the idle main menu costs a window over an empty frame (a clear and a present): all drawn
// in one process, through the game's own renderer, so that the ratios show the rasteriser's
// share (run it under a virtual display with few raster threads, LP_NUM_THREADS=2, as a
// two-core machine has). Two figures for the menu:
//   redraw - every frame drawn and presented, as when something on the screen moves: the step,
//            the draw list, the layer copy and what the layer does not hold;
//   idle   - the frame as the game runs it: the step and the draw list, and since it draws what
//            the window shows already, no drawing and no present (idle_drawn counts the
//            frames that were drawn all the same; 0 is right).
// Without a display it reports an error and measures nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <vector>

#include "BenchWindow.h"
#include "platform/core/Log.h"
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
        bench::BenchWindow window(game.game());
        if (!window.ok()) {
            state.SkipWithError(window.why().c_str());
        } else {
            SDL_Renderer* renderer = window.renderer();
            SdlDraw& draw = window.draw();
            const PixelRect vp = window.viewport();
            const World& world = game.game().engine().world();
            auto redraw = [&] {
                game.game().runFrame();
                draw.invalidate();
                draw.drawChanged(world, vp);
                SDL_RenderPresent(renderer);
            };
            size_t idleDrawn = 0;
            auto idle = [&] {
                game.game().runFrame();
                if (draw.drawChanged(world, vp)) {
                    ++idleDrawn;
                    SDL_RenderPresent(renderer);
                }
            };
            auto empty = [&] {
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                SDL_RenderClear(renderer);
                SDL_RenderPresent(renderer);
                draw.invalidate();  // the window no longer shows the menu
            };
            for (int i = 0; i < 30; ++i) {  // pages uploaded, texts rasterised
                redraw();
                empty();
            }
            std::vector<double> emptyMs, redrawMs, idleMs;
            for (auto _ : state) {
                emptyMs.push_back(timedMs(empty));
                redrawMs.push_back(timedMs(redraw));
                idleMs.push_back(timedMs(idle));
            }
            std::vector<double> logicMs;
            for (int i = 0; i < 300; ++i)
                logicMs.push_back(timedMs([&] { game.game().runFrame(); }));
            state.counters["logic_ms"] = median(logicMs);
            state.counters["from_layer"] = double(draw.layerBatches());
            state.counters["batches"] = double(draw.lastFrame().batches.size());
            const double e = median(emptyMs), r = median(redrawMs), i = median(idleMs);
            state.counters["empty_ms"] = e;
            state.counters["redraw_ms"] = r;
            state.counters["redraw_ratio"] = e > 0 ? r / e : 0;
            state.counters["idle_ms"] = i;
            state.counters["idle_ratio"] = e > 0 ? i / e : 0;
            state.counters["idle_drawn"] = double(idleDrawn);
            state.SetLabel(window.label());
        }
    }
    setLogSink(nullptr);
}
BENCHMARK(BM_MenuOverEmptyFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velandra
