// Benchmarks of the save: flushing and loading a full store file (2048 slots, four stamps and
// the other keys), and loading the slot arrays from a store already in memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/store/FileStore.h"
#include "state/gmDat.h"
#include "state/libSave.h"

namespace velandra {
namespace {

// A scratch folder holding a full save for the lifetime of one benchmark.
class FullSave {
public:
    FullSave() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "velandra-bench-XXXXXX").string();
        dir_ = ::mkdtemp(tmpl.data());
        FileStore s(dir_, true);
        fill(s);
        s.flush();
    }
    ~FullSave() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::string& dir() const { return dir_; }

    static void fill(PrefStore& s) {
        s.setInt(libSave::KEY_DATA_INIT, 1);
        s.setString(libSave::KEY_MYID_DATA, libSave::newInstallId());
        for (int i = 0; i < gmDat::OTHERD_MAX; ++i)
            s.setInt(libSave::otherKey(i), 100000000 + i * 4099);  // nine digits, like card counts
        for (int t = 0; t < gmDat::TIME_DAT_MAX; ++t)
            s.setString(libSave::timeKey(t), libSave::timeToText(639'000'000'000'000'000 + t));
        s.setFloat("BGM_VOLUME_KEY", 0.8f);
        s.setFloat("SE_VOLUME_KEY", 0.6f);
    }

private:
    std::string dir_;
};

void BM_FlushFullStore(benchmark::State& state) {
    FullSave save;
    FileStore s(save.dir(), true);
    int n = 0;
    for (auto _ : state) {
        s.setInt(libSave::otherKey(gmDat::OTHERD_MY_MONEY), ++n);
        if (!s.flush()) state.SkipWithError(s.lastError().c_str());
    }
}
BENCHMARK(BM_FlushFullStore)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LoadFullStore(benchmark::State& state) {
    FullSave save;
    for (auto _ : state) {
        FileStore s(save.dir(), true);
        if (s.loadReport().source != LoadReport::Source::Current) state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(s.values().size());
    }
}
BENCHMARK(BM_LoadFullStore)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SlotsFromStore(benchmark::State& state) {
    FullSave save;
    FileStore s(save.dir(), true);
    libSave::setStore(&s);
    for (auto _ : state) {
        libSave::dataInit(gmDat::OTHERD_MAX, gmDat::TIME_DAT_MAX);
        benchmark::DoNotOptimize(libSave::otherdGet(gmDat::OTHERD_MY_MONEY));
    }
    libSave::setStore(nullptr);
}
BENCHMARK(BM_SlotsFromStore)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace velandra
