// The achievement check as the main menu runs it when it starts: a new save, where every kind and
// completion row is unreached and so needs its collection scan.
#include <benchmark/benchmark.h>

#include "cards/achieveDat.h"
#include "platform/store/MemoryStore.h"
#include "state/gmDat.h"
#include "state/libSave.h"

namespace {

using namespace velandra;

void BM_acgetChk_NewSave(benchmark::State& state) {
    MemoryStore store;
    libSave::setStore(&store);
    gmDat::init();
    for (auto _ : state)
        benchmark::DoNotOptimize(achieveDat::acgetChk());
    libSave::setStore(nullptr);
}
BENCHMARK(BM_acgetChk_NewSave)->Unit(benchmark::kMicrosecond);

// Half the collection held: the same scans over a store full of digits.
void BM_acgetChk_HalfCollection(benchmark::State& state) {
    MemoryStore store;
    libSave::setStore(&store);
    gmDat::init();
    for (int n = 1; n <= 9999; n += 2)
        gmDat::digitSet(gmDat::OTHERD_NUMSET, n, 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(achieveDat::acgetChk());
    libSave::setStore(nullptr);
}
BENCHMARK(BM_acgetChk_HalfCollection)->Unit(benchmark::kMicrosecond);

}  // namespace
