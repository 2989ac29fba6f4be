// Benchmarks of the shell: a headless frame of the idle main menu, and a whole screen change
// (cover, scene load, new screen's start, uncover).
#include <benchmark/benchmark.h>

#include <sstream>

#include "platform/core/Log.h"
#include "platform/store/MemoryStore.h"
#include "shell/HeadlessDriver.h"

namespace velandra {
namespace {

class QuietLog final : public LogSink {
public:
    void write(LogLevel, const std::string&) override {}
};

// The real game booted to its main menu, headless, on a save in memory.
class MenuSetup {
public:
    MenuSetup() : driver_(options(), out_, out_, &store_) {
        setLogSink(&log_);
        driver_.start();
        driver_.until("MAINMENU", 600);
    }
    ~MenuSetup() { setLogSink(nullptr); }
    HeadlessDriver& driver() { return driver_; }

private:
    static GameOptions options() {
        GameOptions o;
        o.lang = "en";
        return o;
    }
    QuietLog log_;
    MemoryStore store_;
    std::ostringstream out_;
    HeadlessDriver driver_;
};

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
