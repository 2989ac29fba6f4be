// Benchmark of the achievements screen while its list of 100 banners scrolls: every frame a
// finger drags the list or the list coasts after a release, up and down in turn, so that
// banners keep entering and leaving the window. With argument 1 the frame's draw list is built
// as well, clipped to the window, as a window would.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "MenuSetup.h"
#include "platform/core/World.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/SpriteAtlas.h"
#include "screens/list/ccManagerAchieve.h"
#include "shell/canvasField.h"
#include "shell/libSingle.h"
#include "toolkit/ListResFile.h"

namespace velandra {
namespace {

constexpr int kCycle = 120;  // frames of one drag and its coasting
constexpr int kDragFrames = 60;
constexpr int kStep = 10;  // layout units a frame while dragging

// The script line for frame f of the endless drag, or "" for a frame without input.
std::string dragLine(long f) {
    const long k = f % kCycle;
    const bool up = (f / kCycle) % 2 == 0;
    const int start = up ? 700 : 150;
    if (k == 0) return "down 320 " + std::to_string(start);
    if (k <= kDragFrames)
        return "move 320 " + std::to_string(start + (up ? -kStep : kStep) * int(k));
    if (k == kDragFrames + 1) return "up";
    return "";
}

void BM_AchieveListScrollFrame(benchmark::State& state) {
    bench::MenuSetup setup;
    HeadlessDriver& driver = setup.driver();
    Game& game = driver.game();
    if (canvasField* field = libSingle<canvasField>::Find())
        field->chgState(canvasField::GSTATE::ACHIEVE);
    driver.until("ACHIEVE", 120);
    auto* screen = dynamic_cast<ccManagerAchieve*>(game.engine().sceneController());
    if (!screen) {
        state.SkipWithError("the achievements screen did not start");
        return;
    }
    const bool drawn = state.range(0) != 0;
    std::shared_ptr<const SpriteAtlas> atlas;
    std::optional<FrameBuilder> builder;
    if (drawn) {
        atlas = SpriteAtlas::resource(ListResFile::ATLAS_GAMEPARTS);
        builder.emplace(atlas.get(), nullptr);
    }
    DrawList list;
    long frame = 0, moving = 0;
    size_t quads = 0;
    std::string why;
    for (auto _ : state) {
        const std::string line = dragLine(frame++);
        if (!line.empty()) driver.exec(line, why);
        game.runFrame();
        moving += screen->scr && screen->scr->movenow();
        if (builder) {
            builder->build(game.engine().world(), {0, 0, 640, 960}, list);
            benchmark::DoNotOptimize(list.vertices.data());
            quads = std::max(quads, list.vertices.size() / 4);
        }
    }
    state.SetItemsProcessed(state.iterations());  // frames per second
    state.counters["moving_share"] = double(moving) / double(std::max(frame, 1L));
    state.counters["quads"] = double(quads);
}
BENCHMARK(BM_AchieveListScrollFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace velandra
