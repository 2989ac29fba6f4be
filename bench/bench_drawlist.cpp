// Building the draw list of a scrolled list of 100 banners (a picture and a caption each, 138
// units apart) of which the screen shows 7: the cost should follow what shows.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Visuals.h"
#include "platform/core/World.h"
#include "platform/render/FrameBuilder.h"

namespace velandra {
namespace {

void BM_ClippedListBuild(benchmark::State& state) {
    World w;
    Object* root = w.create("canvas");
    root->add<Canvas>();
    Object* items = w.create("list", root);
    for (int i = 0; i < int(state.range(0)); ++i) {
        Object* banner = w.create("banner", items);
        banner->setSize({600, 130});
        banner->setLocalPosition({0, 400 - 138.0f * float(i), 0});
        banner->add<Picture>();
        Object* caption = w.create("caption", banner);
        caption->setSize({500, 40});
        caption->add<Text>()->text = "achievement " + std::to_string(i);
    }
    FrameBuilder builder(nullptr, nullptr);
    DrawList list;
    for (auto _ : state) {
        builder.build(w, {0, 0, 640, 960}, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["drawn"] = double(list.texts.size());
}
BENCHMARK(BM_ClippedListBuild)->Arg(7)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velandra
