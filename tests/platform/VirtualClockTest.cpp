// The virtual clock holds within the valid instants however far a script pushes it: no
// overflow (UBSan would say so), no wrap to a date before the pushes; frames step it without
// drift.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/UtcClock.h"

namespace velandra {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(VirtualClock, SaturatesAtTheEndsOfTime) {
    struct Case {
        const char* what;
        UtcTicks start;
        int64_t by;
        UtcTicks want;
    };
    const Case cases[] = {
        {"an ordinary step", 1000, 24, 1024},
        {"INT64 max ahead", kUnixEpochTicks, kMax, kMaxUtcTicks},
        {"INT64 max ahead of the last instant", kMaxUtcTicks, kMax, kMaxUtcTicks},
        {"one tick past the last instant", kMaxUtcTicks, 1, kMaxUtcTicks},
        {"INT64 min back", kUnixEpochTicks, kMin, 0},
        {"back before year 1", 5, -6, 0},
        {"a start past the end", kMax, 0, kMaxUtcTicks},
        {"a start before year 1", kMin, 0, 0},
    };
    for (const Case& c : cases) {
        VirtualClock clock(c.start);
        clock.advance(c.by);
        EXPECT_EQ(clock.nowUtc(), c.want) << c.what;
        EXPECT_GE(clock.localSeconds(), 0) << c.what;
        EXPECT_LT(clock.localSeconds(), 60) << c.what;
    }
    VirtualClock clock(kUnixEpochTicks);
    for (int i = 0; i < 300; ++i)  // a script's "clock +<century>" 300 times over
        clock.advance(100LL * 365 * 24 * 3600 * kTicksPerSecond);
    EXPECT_EQ(clock.nowUtc(), kMaxUtcTicks);
    clock.advance(-kTicksPerSecond);
    EXPECT_EQ(clock.nowUtc(), kMaxUtcTicks - kTicksPerSecond) << "it runs back from the end";
    clock.set(kMax);
    EXPECT_EQ(clock.nowUtc(), kMaxUtcTicks);
}

TEST(VirtualClock, FramesStepASixtiethOfASecondAndAddUpToWholeSeconds) {
    VirtualClock clock(kUnixEpochTicks);
    int64_t shortest = kMax, longest = 0;
    for (int frame = 0; frame < 3600 * 60; ++frame) {  // an hour of frames
        const UtcTicks before = clock.nowUtc();
        clock.stepFrame();
        shortest = std::min(shortest, clock.nowUtc() - before);
        longest = std::max(longest, clock.nowUtc() - before);
        if (frame == 59) {
            EXPECT_EQ(clock.nowUtc(), kUnixEpochTicks + kTicksPerSecond);
        }
    }
    EXPECT_EQ(clock.nowUtc(), kUnixEpochTicks + 3600 * kTicksPerSecond) << "no drift";
    EXPECT_EQ(shortest, kTicksPerSecond / 60);
    EXPECT_EQ(longest, kTicksPerSecond / 60 + 1);
    clock.advance(kTicksPerSecond / 3);  // a jump between frames leaves the steps as they were
    clock.stepFrame();
    EXPECT_EQ(clock.nowUtc(), kUnixEpochTicks + 3600 * kTicksPerSecond + kTicksPerSecond / 3 +
                                  kTicksPerSecond / 60);
}

}  // namespace
}  // namespace velandra
