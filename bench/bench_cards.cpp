// Benchmarks of the card rules: the whole-collection statistic and a special ten-pack purchase.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "cards/cardInfo.h"
#include "platform/core/Rng.h"
#include "platform/store/MemoryStore.h"
#include "state/gmDat.h"
#include "state/libSave.h"
#include "toolkit/libGame.h"

namespace velandra {
namespace {

using GCPACK = cardInfo::GCPACK;
using KINDINFO = cardInfo::KINDINFO;

// A fresh save in memory and a seeded engine rng for the lifetime of one benchmark.
class CardsSetup {
public:
    CardsSetup() {
        libSave::setStore(&store_);
        libSave::dataInit(gmDat::OTHERD_MAX, gmDat::TIME_DAT_MAX);
        gmDat::resetTransient();
        gmDat::dataInit();
        libGame::setRng(&rng_);
    }
    ~CardsSetup() {
        libGame::setRng(nullptr);
        libSave::setStore(nullptr);
    }
    // Every `every`-th card held `copies` times.
    static void hold(int every, int copies) {
        for (int n = 1; n <= cardInfo::ALLCARD_MAX; ++n)
            cardInfo::mycnumSet(n, n % every == 0 ? copies : 0);
    }

private:
    MemoryStore store_;
    SeededRng rng_{12345};
};

void BM_cdataGet_AllKinds(benchmark::State& state) {
    CardsSetup setup;
    CardsSetup::hold(int(state.range(0)), 9);
    for (auto _ : state)
        benchmark::DoNotOptimize(cardInfo::cdataGet(GCPACK::MAX, KINDINFO::GET_KIND));
}
// The yardstick for the statistic above, on the same slots: each slot read once and split into
// three groups of three digits, each group looked up in a table of its non-zero digit count.
void BM_cdataGet_GroupTableReference(benchmark::State& state) {
    CardsSetup setup;
    CardsSetup::hold(int(state.range(0)), 9);
    static const std::array<uint8_t, 1000> kinds = [] {
        std::array<uint8_t, 1000> t{};
        for (int g = 0; g < 1000; ++g)
            t[g] = uint8_t((g % 10 != 0) + (g / 10 % 10 != 0) + (g / 100 != 0));
        return t;
    }();
    constexpr int kSlots = cardInfo::ALLCARD_MAX / gmDat::PACK_DIGITS + 1;
    for (auto _ : state) {
        int held = 0;
        for (int s = 0; s < kSlots; ++s) {
            const uint32_t v = uint32_t(std::max(gmDat::otherdGet(gmDat::OTHERD_NUMSET + s), 0));
            held += kinds[v % 1000] + kinds[v / 1000 % 1000] + kinds[v / 1000000 % 1000];
        }
        benchmark::DoNotOptimize(held);
    }
}

// Every card held, and every third card held.
BENCHMARK(BM_cdataGet_AllKinds)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_cdataGet_GroupTableReference)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A mid-game player: half of the even pack held, a few favourites, plenty of money. The save is
// put back before every purchase so that each one sees the same collection.
void BM_buyPack_P2_Special10(benchmark::State& state) {
    CardsSetup setup;
    CardsSetup::hold(4, 1);
    for (int n : {2, 500, 1024, 4096, 8192})
        cardInfo::favCard_Set(n, true);
    gmDat::otherdSet(gmDat::OTHERD_MY_MONEY, 50000000);
    std::vector<int> saved(gmDat::OTHERD_MAX);
    for (int i = 0; i < gmDat::OTHERD_MAX; ++i)
        saved[i] = gmDat::otherdGet(i);
    for (auto _ : state) {
        cardInfo::buyPack(GCPACK::P2, cardInfo::BOX_PACK_NUM, true, false);
        benchmark::DoNotOptimize(gmDat::get_card_sortnum.data());
        state.PauseTiming();
        for (int i = 0; i < gmDat::OTHERD_MAX; ++i)
            gmDat::otherdSet(i, saved[i]);
        gmDat::a_count_chk = 0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_buyPack_P2_Special10)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace velandra
