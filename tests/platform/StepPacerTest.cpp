// StepPacer: the game keeps its 60 steps a second whatever the display's rate, a 60 Hz display
// with jitter runs exactly one step per callback, and a stall does not run away.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/StepPacer.h"

namespace velandra {
namespace {

// The steps of each callback of a display at `hz` over `seconds`, each callback off its
// nominal time by the jitter pattern given (ms).
std::vector<int> run(double hz, double seconds, std::vector<double> jitter = {0}) {
    StepPacer pacer;
    std::vector<int> steps;
    const int callbacks = int(hz * seconds);
    for (int i = 0; i < callbacks; ++i)
        steps.push_back(pacer.stepsAt(i * 1000.0 / hz + jitter[size_t(i) % jitter.size()]));
    return steps;
}

int total(const std::vector<int>& steps) {
    int n = 0;
    for (int s : steps)
        n += s;
    return n;
}

TEST(StepPacerTest, SixtyStepsASecondAtAnyDisplayRate) {
    struct Case {
        double hz;
        int maxPerCallback;
    };
    for (const Case c :
         {Case{60, 1}, Case{120, 1}, Case{144, 1}, Case{75, 1}, Case{30, 2}, Case{20, 3}}) {
        const std::vector<int> steps = run(c.hz, 10);
        // One step at the first callback, then 60 a second of the time after it.
        const double expected = 1 + 60.0 * double(steps.size() - 1) / c.hz;
        EXPECT_NEAR(total(steps), expected, 1) << c.hz << " Hz";
        for (int s : steps)
            ASSERT_LE(s, c.maxPerCallback) << c.hz << " Hz";
    }
}

TEST(StepPacerTest, ASixtyHertzDisplayWithJitterRunsOneStepPerCallback) {
    for (int s : run(60, 5, {0, 3.5, -3, 1.2, -4, 2}))
        ASSERT_EQ(s, 1);
}

TEST(StepPacerTest, AStallCatchesUpAFewStepsAndRestartForgetsTheTimeAway) {
    StepPacer pacer;
    EXPECT_EQ(pacer.stepsAt(1000), 1);
    EXPECT_EQ(pacer.stepsAt(1000 + 10000), StepPacer::kMaxCatchUp);
    EXPECT_EQ(pacer.stepsAt(1000 + 10000 + StepPacer::kStepMs), 1) << "the backlog is dropped";
    EXPECT_EQ(pacer.stepsAt(500), 0) << "a clock going back runs nothing";
    pacer.restart();
    EXPECT_EQ(pacer.stepsAt(90000), 1);
    EXPECT_EQ(pacer.stepsAt(90000 + StepPacer::kStepMs), 1);
}

}  // namespace
}  // namespace velandra
