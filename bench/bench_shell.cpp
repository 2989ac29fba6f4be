// Benchmarks of the shell: a headless frame of the idle main menu, and a whole screen change
// (cover, scene load, new screen's start, uncover).
#include <benchmark/benchmark.h>

#include "MenuSetup.h"

namespace velandra {
namespace {

using bench::MenuSetup;

void BM_IdleMenuFrame(benchmark::State& state) {
    MenuSetup setup;
    Game& game = setup.driver().game();
    for (auto _ : state)
        game.runFrame();
    state.SetItemsProcessed(state.iterations());  // frames per second
}
BENCHMARK(BM_IdleMenuFrame)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_ScreenChange(benchmark::State& state) {
    MenuSetup setup;
    Game& game = setup.driver().game();
    for (auto _ : state) {
        game.field()->chgState(canvasField::GSTATE::MAINMENU);
        while (game.changing())
            game.runFrame();
    }
}
BENCHMARK(BM_ScreenChange)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace velandra
