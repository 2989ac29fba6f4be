// Tween manager cost per frame: 500 running tweens, alone and as steps of 50 sequences.
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/tween/TweenManager.h"

namespace velandra {
namespace {

constexpr int kTweens = 500;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kForever = 1.0e6f;  // long enough that nothing finishes while measuring

Tween floatTo(TweenManager& m, float& v, float seconds) {
    return m.to([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, seconds);
}

void BM_Update500Tweens(benchmark::State& state) {
    TweenManager m;
    std::vector<float> values(kTweens, 0.0f);
    for (float& v : values)
        floatTo(m, v, kForever);
    for (auto _ : state) {
        m.update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Update500Tweens);

void BM_Update500TweensIn50Sequences(benchmark::State& state) {
    TweenManager m;
    std::vector<float> values(kTweens, 0.0f);
    for (int s = 0; s < kTweens / 10; ++s) {
        Tween seq = m.sequence();
        seq.appendInterval(0.0f);
        for (int k = 0; k < 10; ++k)
            seq.join(floatTo(m, values[size_t(s * 10 + k)], kForever));
    }
    m.update(0.0f, 0.0f);  // the leading interval ends; every step is running from here on
    for (auto _ : state) {
        m.update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Update500TweensIn50Sequences);

}  // namespace
}  // namespace velandra
