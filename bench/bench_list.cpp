// The card pages turning: thirty tiles slid out, repainted with the next page and slid in.
//   BM_PageSlideFrame    - a headless frame of the all-cards list of a whole collection while
//                          its pages turn one after another (a new slide starts, outside the
//                          timing, whenever the last one is over).
//   BM_PageTurnRepaint   - the frame's heaviest step alone: the next page's thirty tiles
//                          painted (the step the slide runs once, away from the screen).
//   BM_PageSlideInWindow - the same drawn and presented in a window, each frame's wall time, for
//                          forty slides; run it under a virtual display. Without one it reports
//                          an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchWindow.h"
#include "MenuSetup.h"
#include "cards/cardInfo.h"
#include "screens/list/ccList2PackCard.h"
#include "state/gmDat.h"

namespace velandra::bench {
namespace {

using GSTATE = canvasField::GSTATE;
using BTN = ccList2PackCard::CLIST_PC_BTN;

// The menu's game with every card held and the all-cards pages shown.
ccList2PackCard* showAllCards(Game& game) {
    for (int p = 0; p < int(cardInfo::GCPACK::MAX); ++p)
        gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + p, 1);
    for (int n = 1; n <= cardInfo::ALLCARD_MAX; ++n)
        cardInfo::mycnumSet(n, 1 + n % 9);
    gmDat::list_sele_pack = int(cardInfo::GCPACK::MAX);
    game.field()->chgState(GSTATE::LIST_PACKCARD);
    while (game.changing())
        game.runFrame();
    for (int i = 0; i < 20; ++i)  // the buttons settle
        game.runFrame();
    return dynamic_cast<ccList2PackCard*>(game.engine().sceneController());
}

// Starts the next page's slide when the screen is ready for a press.
bool nextSlide(ccList2PackCard& pages) {
    if (pages.btnActNow() || pages.page_move_now) return false;
    pages.act_btnSele(int(BTN::right1));
    return true;
}

void BM_PageSlideFrame(benchmark::State& state) {
    MenuSetup setup;
    Game& game = setup.driver().game();
    ccList2PackCard* pages = showAllCards(game);
    if (!pages) {
        state.SkipWithError("no card pages");
        return;
    }
    int64_t slides = 0;
    for (auto _ : state) {
        state.PauseTiming();
        slides += nextSlide(*pages);
        state.ResumeTiming();
        game.runFrame();
    }
    state.counters["slides"] = double(slides);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PageSlideFrame)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

void BM_PageTurnRepaint(benchmark::State& state) {
    MenuSetup setup;
    Game& game = setup.driver().game();
    ccList2PackCard* pages = showAllCards(game);
    if (!pages) {
        state.SkipWithError("no card pages");
        return;
    }
    for (auto _ : state)
        pages->pageChg(1, true, false);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PageTurnRepaint)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

void BM_PageSlideInWindow(benchmark::State& state) {
    MenuSetup setup;
    Game& game = setup.driver().game();
    BenchWindow window(game);
    if (!window.ok()) {
        state.SkipWithError(window.why().c_str());
        return;
    }
    ccList2PackCard* pages = showAllCards(game);
    if (!pages) {
        state.SkipWithError("no card pages");
        return;
    }
    constexpr int kSlides = 40;
    std::vector<double> ms;
    for (auto _ : state) {
        for (int slides = 0; slides < kSlides;) {
            slides += nextSlide(*pages);
            ms.push_back(window.frame(game));
        }
    }
    state.counters["page"] = pages->page_now;
    window.report(state, std::move(ms));
}
BENCHMARK(BM_PageSlideInWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velandra::bench
