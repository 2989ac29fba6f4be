// A headless frame of the ten-pack opening: the fan, every pack's burst and card animation, the
// cards leaving. Each iteration is one frame; at the end the same purchase is opened again (as
// the result screen's replay does), outside the timing.
#include <benchmark/benchmark.h>

#include <sstream>

#include "cards/cardInfo.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryStore.h"
#include "shell/HeadlessDriver.h"
#include "state/gmDat.h"

namespace velandra {
namespace {

class QuietLog final : public LogSink {
public:
    void write(LogLevel, const std::string&) override {}
};

using GSTATE = canvasField::GSTATE;

void BM_TenPackOpeningFrame(benchmark::State& state) {
    QuietLog log;
    setLogSink(&log);
    MemoryStore store;
    std::ostringstream out;
    GameOptions o;
    o.lang = "en";
    HeadlessDriver driver(o, out, out, &store);
    driver.start();
    driver.until("MAINMENU", 600);
    Game& game = driver.game();
    gmDat::moneyPush(10'000'000, true);
    cardInfo::packOpen_flgset(cardInfo::GCPACK::P83);
    cardInfo::buyPack(cardInfo::GCPACK::P83, 10, false, false);
    auto openAgain = [&] {
        game.field()->chgState(GSTATE::GET_CARDPIC);
        while (game.changing())
            game.runFrame();
    };
    openAgain();
    int64_t openings = 0;
    for (auto _ : state) {
        if (game.field()->now_state != GSTATE::GET_CARDPIC || game.changing()) {
            state.PauseTiming();
            while (game.changing())
                game.runFrame();
            openAgain();
            ++openings;
            state.ResumeTiming();
        }
        game.runFrame();
    }
    state.counters["openings"] = double(openings);
    state.SetItemsProcessed(state.iterations());
    setLogSink(nullptr);
}
BENCHMARK(BM_TenPackOpeningFrame)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace velandra
