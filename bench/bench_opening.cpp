// The ten-pack opening: the fan, every pack's burst and card animation, the cards leaving.
//   BM_TenPackOpeningFrame    - a headless frame; at the end the same purchase is opened again
//                               (as the result screen's replay does), outside the timing.
//   BM_TenPackOpeningInWindow - the whole opening drawn and presented in a window, each frame's
//                               wall time, every pack holding a triple S and a secret (the
//                               brightest staging); run it under a virtual display, also with
//                               LP_NUM_THREADS=2. Without a display it reports an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchWindow.h"
#include "MenuSetup.h"
#include "cards/cardDat.h"
#include "cards/cardInfo.h"
#include "state/gmDat.h"

namespace velandra::bench {
namespace {

using GSTATE = canvasField::GSTATE;

// The menu's game with ten packs of the first pack bought.
void buyTen() {
    gmDat::moneyPush(10'000'000, true);
    cardInfo::packOpen_flgset(cardInfo::GCPACK::P83);
    cardInfo::buyPack(cardInfo::GCPACK::P83, 10, false, false);
}

// Shows the opening of the booked purchase; returns when the display is uncovered.
void openAgain(Game& game) {
    while (game.changing())
        game.runFrame();
    game.field()->chgState(GSTATE::GET_CARDPIC);
    while (game.changing())
        game.runFrame();
}

void BM_TenPackOpeningFrame(benchmark::State& state) {
    MenuSetup setup;
    Game& game = setup.driver().game();
    buyTen();
    openAgain(game);
    int64_t openings = 0;
    for (auto _ : state) {
        if (game.field()->now_state != GSTATE::GET_CARDPIC || game.changing()) {
            state.PauseTiming();
            openAgain(game);
            ++openings;
            state.ResumeTiming();
        }
        game.runFrame();
    }
    state.counters["openings"] = double(openings);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TenPackOpeningFrame)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

// The lowest card of the first pack with rarity r.
int cardOf(int r) {
    for (int n = 83; n < cardDat::CARD_RARE_DATA_NUM; n += 83)
        if (cardDat::cnumRare(n) == r) return n;
    return 83;
}

void BM_TenPackOpeningInWindow(benchmark::State& state) {
    MenuSetup setup;
    Game& game = setup.driver().game();
    BenchWindow window(game);
    if (!window.ok()) {
        state.SkipWithError(window.why().c_str());
        return;
    }
    buyTen();
    for (int place = 0; place < 30; ++place) {
        const int r = place % 3 == 0   ? cardInfo::GCRARE_SSS
                      : place % 3 == 1 ? cardInfo::GCRARE_SECRET
                                       : place / 3 % 4;
        gmDat::get_card_num[size_t(place)] = cardOf(r);
        gmDat::get_card_rare[size_t(place)] = r;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        openAgain(game);
        while (game.field()->now_state == GSTATE::GET_CARDPIC && !game.changing()) {
            ms.push_back(window.frame(game));
        }
    }
    window.report(state, std::move(ms));
}
BENCHMARK(BM_TenPackOpeningInWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velandra::bench
