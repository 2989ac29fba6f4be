// Benchmark of the main menu while the glass is banked: every frame drains the glass into the
// money counter, both particle effects run and the stage stones and numbers are redrawn. With
// argument 1 the frame's draw list is built as well, particles included, as a window would.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "MenuSetup.h"
#include "platform/core/World.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "screens/main/ccManagerMain.h"
#include "state/gmDat.h"
#include "toolkit/ListResFile.h"

namespace velandra {
namespace {

void BM_MainMenuBankingFrame(benchmark::State& state) {
    bench::MenuSetup setup;
    Game& game = setup.driver().game();
    auto* menu = dynamic_cast<ccManagerMain*>(game.engine().sceneController());
    if (!menu) {
        state.SkipWithError("the main menu did not start");
        return;
    }
    const bool drawn = state.range(0) != 0;
    ParticleSystem particles;
    std::shared_ptr<const SpriteAtlas> atlas;
    std::optional<FrameBuilder> builder;
    if (drawn) {
        particles.attach(game.engine());
        atlas = SpriteAtlas::resource(ListResFile::ATLAS_GAMEPARTS);
        builder.emplace(atlas.get(), &particles);
    }
    DrawList list;
    int banks = 0;
    size_t quads = 0;
    for (auto _ : state) {
        // A full glass banked again as soon as the last banking is over (0.3 s after empty).
        if (!menu->storm_act_now) {
            state.PauseTiming();
            gmDat::otherdSet(gmDat::OTHERD_MY_MONEY, 0);
            menu->point_now = menu->point_max;
            menu->stormGet();
            ++banks;
            state.ResumeTiming();
        }
        game.runFrame();
        if (builder) {
            builder->build(game.engine().world(), {0, 0, 640, 960}, list);
            benchmark::DoNotOptimize(list.vertices.data());
            quads = std::max(quads, list.vertices.size() / 4);
        }
    }
    state.SetItemsProcessed(state.iterations());  // frames per second
    state.counters["frames_per_bank"] = double(state.iterations()) / std::max(banks, 1);
    state.counters["particles_peak"] = double(drawn ? particles.liveCount() : 0);
    state.counters["quads"] = double(quads);
}
BENCHMARK(BM_MainMenuBankingFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace velandra
