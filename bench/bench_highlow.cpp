// The High-Low game.
//   BM_HighlowRevealFrame - a headless frame while a sealed card is revealed and judged (the
//                           marker, the pack sliding off, the result and its wait); a fresh
//                           game is staked outside the timing whenever a reveal is over.
//   BM_HighlowInWindow    - a whole game of ten right guesses drawn and presented in a window,
//                           each frame's wall time; run it under a virtual display.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchWindow.h"
#include "MenuSetup.h"
#include "cards/cardInfo.h"
#include "screens/minigame/ccMinigHighlow.h"
#include "state/gmDat.h"

namespace velandra::bench {
namespace {

using GSTATE = canvasField::GSTATE;
using ST = ccMinigHighlow::ST_HIGHLOW;
using BTN = ccMinigHighlow::HIGHLOW_BTN;

ccMinigHighlow* highlow(Game& game) {
    return dynamic_cast<ccMinigHighlow*>(game.engine().sceneController());
}

// Frames until the game rests in st, its buttons ready.
void settle(Game& game, ST st) {
    for (int i = 0; i < 2000; ++i) {
        ccMinigHighlow* h = highlow(game);
        if (h && h->now_state == st && !h->state_actnow && !h->btnActNow() && !game.changing()) {
            for (int k = 0; k < 3; ++k)
                game.runFrame();
            return;
        }
        game.runFrame();
    }
}

// A fresh game with the stake of 100 down, at its first guess.
void freshGame(Game& game) {
    while (game.changing())
        game.runFrame();
    game.field()->chgState(GSTATE::MNG_HIGHLOW);
    while (game.changing())
        game.runFrame();
    settle(game, ST::first_bet);
    highlow(game)->act_btnSele(int(BTN::p1_coin1));
    settle(game, ST::highlow);
}

void openGame() {
    for (auto p : {cardInfo::GCPACK::P83, cardInfo::GCPACK::P7})
        gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(p), 1);
    gmDat::moneyPush(10'000'000, true);
}

// Presses the right guess of the deal on the table.
void guessRight(ccMinigHighlow& h) {
    h.act_btnSele(int(h.ans_num[0] < h.ans_num[1] ? BTN::p2_high : BTN::p2_low));
}

void BM_HighlowRevealFrame(benchmark::State& state) {
    MenuSetup setup;
    Game& game = setup.driver().game();
    openGame();
    int64_t reveals = 0;
    auto revealing = [&] {
        ccMinigHighlow* h = highlow(game);
        return h && !game.changing() && h->state_actnow &&
               (h->next_state == ST::cardcheck || h->now_state == ST::cardcheck);
    };
    for (auto _ : state) {
        if (!revealing()) {
            state.PauseTiming();
            freshGame(game);
            highlow(game)->act_btnSele(int(BTN::p2_high));
            while (!revealing())
                game.runFrame();
            ++reveals;
            state.ResumeTiming();
        }
        game.runFrame();
    }
    state.counters["reveals"] = double(reveals);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HighlowRevealFrame)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_HighlowInWindow(benchmark::State& state) {
    MenuSetup setup;
    Game& game = setup.driver().game();
    BenchWindow window(game);
    if (!window.ok()) {
        state.SkipWithError(window.why().c_str());
        return;
    }
    openGame();
    std::vector<double> ms;
    auto timed = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            ms.push_back(window.frame(game));
        }
    };
    // Runs timed frames until the game rests in st.
    auto until = [&](ST st) {
        for (int i = 0; i < 2000; ++i) {
            ccMinigHighlow* h = highlow(game);
            if (h && h->now_state == st && !h->state_actnow && !h->btnActNow()) break;
            timed(1);
        }
        timed(3);
    };
    for (auto _ : state) {
        game.field()->chgState(GSTATE::MNG_HIGHLOW);
        while (game.changing())
            timed(1);
        until(ST::first_bet);
        highlow(game)->act_btnSele(int(BTN::p1_coin1));
        until(ST::highlow);
        for (int w = 0; w < ccMinigHighlow::WIN_COUNT_MAX; ++w) {
            guessRight(*highlow(game));
            if (w == ccMinigHighlow::WIN_COUNT_MAX - 1) {
                until(ST::congra);
                break;
            }
            until(ST::result);
            highlow(game)->act_btnSele(int(BTN::p3_ok));
            until(ST::nextchk);
            highlow(game)->act_btnSele(int(BTN::p5_next));
            until(ST::highlow);
        }
        timed(60);
    }
    window.report(state, std::move(ms));
}
BENCHMARK(BM_HighlowInWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velandra::bench
