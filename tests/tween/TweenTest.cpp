// Single tweens and delayed calls: timing, start values, ends, time modes, handles, targets.
#include <cmath>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "TweenTestKit.h"

namespace velandra {
namespace {

using tweentest::floatTo;
using tweentest::kFrame;
using tweentest::vecTo;

// Each test owns a TweenManager and feeds it time by hand through update(), with game time first
// and real time second. Values live in local variables that tweens read and write through
// callbacks, so a check right after an update sees its whole effect. Most expected numbers use a
// linear ease, where value and time can be compared directly. Handles are used after their tween
// has ended as well, since they must stay harmless then.
TEST(Tween, LinearTweenFollowsTimeAndSetsTheExactEnd) {
    TweenManager m;
    float v = 0.1f;
    int sets = 0, completions = 0;
    Tween t = m.to([&] { return v; },
                   [&](const float& x) {
                       v = x;
                       ++sets;
                   },
                   0.3f, 0.1f)
                  .setEase(Ease::Linear)
                  .onComplete([&] { ++completions; });
    // A quarter of the 0.1 s length per update moves v by a quarter of 0.2, which is 0.05 each
    // time.
    const float expected[] = {0.15f, 0.2f, 0.25f};
    for (float e : expected) {
        m.update(0.025f, 0.025f);
        EXPECT_NEAR(v, e, 1e-5f);
    }
    EXPECT_TRUE(t.active());
    m.update(0.025f, 0.025f);
    EXPECT_EQ(v, 0.3f) << "the end value is set exactly, not 0.1 + 0.2 * 1";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.active());
    m.update(1.0f, 1.0f);
    EXPECT_EQ(sets, 4) << "a finished tween never writes again";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(m.liveCount(), 0u);
}

TEST(Tween, NewTweensUseTheDefaultOutQuadEase) {
    TweenManager m;
    float v = 0.0f;
    // No ease is set here on purpose. Halfway, out-quad gives 1 - (1 - 0.5)^2 = 0.75, hence 75
    // below.
    floatTo(m, v, 100.0f, 1.0f);
    m.update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(v, 75.0f);
}

TEST(Tween, StartValueIsReadWhenTheDelayRunsOutAndTheRestOfThatUpdateMovesIt) {
    TweenManager m;
    float v = 0.0f, w = 0.0f;
    floatTo(m, v, 10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
    floatTo(m, w, 10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.3f);
    m.update(0.25f, 0.25f);
    EXPECT_EQ(v, 0.0f);
    v = 4.0f;  // something else moves the value during the delay
    m.update(0.25f, 0.25f);
    // The delay ends exactly with this update, so the start value 4 is read but no time is left to
    // move it. A start read at creation would have thrown v back to 0.
    EXPECT_FLOAT_EQ(v, 4.0f);
    EXPECT_NEAR(w, 2.0f, 1e-5f) << "0.2 s of the second update was left after the delay";
    m.update(0.5f, 0.5f);
    // Half of the way from the late start: 4 + (10 - 4) * 0.5 = 7.
    EXPECT_FLOAT_EQ(v, 7.0f);
}

TEST(Tween, ZeroOrInvalidLengthEndsOnTheFirstUpdate) {
    // A negative, NaN or infinite length is treated like 0. Taken as it is, an infinite length
    // would leave the tween running for good.
    const float lengths[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()};
    for (float length : lengths) {
        SCOPED_TRACE(testing::Message() << "length " << length);
        TweenManager m;
        float v = 0.0f;
        int completions = 0;
        floatTo(m, v, 5.0f, length).onComplete([&] { ++completions; });
        EXPECT_EQ(v, 0.0f) << "nothing moves before the first update";
        // No time passes, yet the end is set and the callback runs, so a tween without length does
        // not need a positive delta.
        m.update(0.0f, 0.0f);
        EXPECT_EQ(v, 5.0f);
        EXPECT_EQ(completions, 1);
    }
}

TEST(Tween, VectorsAndColoursMixEveryComponent) {
    TweenManager m;
    Vec3 p{0, 0, 0};
    vecTo(m, p, {2, 4, -6}, 1.0f).setEase(Ease::Linear);
    Color c{1, 1, 1, 1};
    m.to([&] { return c; }, [&](const Color& x) { c = x; }, Color{0.6f, 0.6f, 0.6f, 0.0f}, 1.0f)
        .setEase(Ease::Linear);
    m.update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.y, 2.0f);
    EXPECT_FLOAT_EQ(p.z, -3.0f);
    EXPECT_FLOAT_EQ(c.r, 0.8f);
    EXPECT_FLOAT_EQ(c.g, 0.8f);
    EXPECT_FLOAT_EQ(c.b, 0.8f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    m.update(0.5f, 0.5f);
    // Compared exactly, as the last update sets the end value itself and not a mix that could be
    // off by rounding.
    EXPECT_EQ(p, (Vec3{2, 4, -6}));
    EXPECT_EQ(c, (Color{0.6f, 0.6f, 0.6f, 0.0f}));
}

TEST(Tween, EmptyGetterOrSetterMakesNoTween) {
    TweenManager m;
    float v = 0.0f;
    // The type is spelled out because the empty braces give the compiler nothing to deduce it
    // from. Such a tween is refused at once, since calling an empty std::function later would
    // throw in the middle of an update.
    EXPECT_TRUE(m.to<float>(
                     {}, [&](const float& x) { v = x; }, 1.0f, 1.0f)
                    .isNull());
    EXPECT_TRUE(m.to<float>([&] { return v; }, {}, 1.0f, 1.0f).isNull());
    EXPECT_EQ(m.liveCount(), 0u);
}

TEST(Tween, KillStopsWhereItIsWithoutCallbacks) {
    TweenManager m;
    float v = 0.0f;
    int completions = 0;
    Tween t = floatTo(m, v, 10.0f, 1.0f).setEase(Ease::Linear).onComplete([&] { ++completions; });
    m.update(0.5f, 0.5f);
    t.kill();
    m.update(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(v, 5.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.active());
}

TEST(Tween, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    TweenManager m;
    float v = 2.0f;
    int completions = 0;
    // Still in its delay: the start value is read, then the end is set.
    Tween t = floatTo(m, v, 10.0f, 1.0f).setDelay(3.0f).onComplete([&] { ++completions; });
    // One second of the three-second delay has passed, so the tween has not yet read or written
    // anything when it is killed.
    m.update(1.0f, 1.0f);
    t.kill(true);
    EXPECT_EQ(v, 10.0f);
    EXPECT_EQ(completions, 1);
    // The handle is spent after the first kill, so a second one must not run the callback again.
    t.kill(true);
    m.update(5.0f, 5.0f);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, StaleAndNullHandlesAreHarmless) {
    TweenManager m;
    float a = 0.0f, b = 0.0f;
    Tween old = floatTo(m, a, 1.0f, 0.0f);
    m.update(0.0f, 0.0f);
    ASSERT_FALSE(old.active());
    // The next tween takes the freed slot; the old handle must not reach it.
    int completions = 0;
    Tween fresh =
        floatTo(m, b, 1.0f, 1.0f).setEase(Ease::Linear).onComplete([&] { ++completions; });
    // The slot number is the same but the ids differ, so a handle is matched by more than its
    // slot. That difference keeps old from reaching fresh.
    EXPECT_EQ(fresh.id().index1, old.id().index1);
    EXPECT_NE(fresh.id(), old.id());
    // If these calls reached the new tween, b would jump to 1 or stand still at time scale 0, and
    // the checks on b and completions below would fail.
    old.kill(true);
    old.setDelay(5.0f).setTimeScale(0.0f).onComplete({}).bindTo(99);
    EXPECT_EQ(old.duration(), 0.0f);
    EXPECT_EQ(old.elapsed(), 0.0f);
    m.update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    m.update(0.5f, 0.5f);
    EXPECT_EQ(completions, 1);

    Tween none;
    EXPECT_TRUE(none.isNull());
    EXPECT_FALSE(none.active());
    // Calls on a null handle can still be chained and do nothing, so the callback with FAIL() must
    // not run in the update that follows.
    none.setEase(Ease::Linear).append(fresh).appendCallback([] { FAIL(); }).kill(true);
    m.update(1.0f, 1.0f);
}

TEST(Tween, RealTimeTweensIgnoreTheGameClock) {
    TweenManager m;
    float game = 0.0f, real = 0.0f;
    int calls = 0;
    floatTo(m, game, 1.0f, 1.0f).setEase(Ease::Linear);
    floatTo(m, real, 1.0f, 1.0f).setEase(Ease::Linear).setRealTime();
    // The last argument puts the call on real time, so it is due after two updates of 0.25 s
    // although game time has not moved.
    m.delayedCall(
        0.5f, [&] { ++calls; }, true);
    m.update(0.0f, 0.25f);  // the game is paused (time scale 0) while real time runs
    EXPECT_EQ(game, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.25f);
    m.update(0.0f, 0.25f);
    EXPECT_EQ(calls, 1);
    // The reverse case: only game time passes, and the real-time tween keeps its 0.5.
    m.update(0.5f, 0.0f);
    EXPECT_FLOAT_EQ(game, 0.5f);
    EXPECT_FLOAT_EQ(real, 0.5f);
}

TEST(Tween, TimeScaleMultipliesAndMayChangeWhileRunning) {
    TweenManager m;
    float v = 0.0f;
    Tween t = floatTo(m, v, 1.0f, 1.0f).setEase(Ease::Linear).setTimeScale(2.0f);
    m.update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    t.setTimeScale(0.0f);
    m.update(0.25f, 0.25f);
    // A scale of 0 holds the tween in place without ending it, so it can go on once the scale is
    // raised again.
    EXPECT_FLOAT_EQ(v, 0.5f);
    t.setTimeScale(-3.0f);  // clamped to 0: time never runs backwards
    m.update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    t.setTimeScale(1.0f);
    m.update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST(Tween, BadFrameTimesCountAsZero) {
    TweenManager m;
    float v = 0.0f;
    floatTo(m, v, 1.0f, 1.0f).setEase(Ease::Linear);
    m.update(-1.0f, -1.0f);
    // A NaN added to the elapsed time would stay there through every later sum. The good update at
    // the end shows that the clock is still usable.
    m.update(std::numeric_limits<float>::quiet_NaN(), 0.0f);
    m.update(std::numeric_limits<float>::infinity(), 0.0f);
    EXPECT_EQ(v, 0.0f);
    m.update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST(Tween, DelayedCallRunsOnceAfterItsTime) {
    TweenManager m;
    int calls = 0;
    Tween t = m.delayedCall(0.1f, [&] { ++calls; });
    // Five frames must fall short of 0.1 s and the sixth must reach it, which ties this test to a
    // kFrame of roughly 1/60 s.
    for (int frame = 0; frame < 5; ++frame)
        m.update(kFrame, kFrame);
    EXPECT_EQ(calls, 0);
    m.update(kFrame, kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(t.active());
    for (int frame = 0; frame < 10; ++frame)
        m.update(kFrame, kFrame);
    EXPECT_EQ(calls, 1);
}

TEST(Tween, TweensBoundToAGoneTargetStopSilently) {
    TweenManager m;
    std::set<uint64_t> alive{7, 8};
    // The check looks at alive each time it is asked, so clearing the set takes effect in the next
    // update without telling the manager.
    m.setTargetCheck([&](uint64_t t) { return alive.count(t) > 0; });
    float bound = 0.0f, other = 0.0f;
    int calls = 0;
    Tween t =
        floatTo(m, bound, 1.0f, 1.0f).setEase(Ease::Linear).bindTo(7).onComplete([&] { ++calls; });
    m.delayedCall(0.5f, [&] { ++calls; }).bindTo(8);
    // Not bound to anything, so it has to run to its end while the other two vanish.
    floatTo(m, other, 1.0f, 1.0f).setEase(Ease::Linear);
    m.update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(bound, 0.25f);
    alive.clear();
    m.update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(bound, 0.25f) << "no write after the target went";
    EXPECT_FALSE(t.active());
    // The tween has already been dropped with its target, and asking for completion now must not
    // bring its callback back.
    t.kill(true);
    m.update(1.0f, 1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(other, 1.0f);
    EXPECT_EQ(m.liveCount(), 0u);
}

}  // namespace
}  // namespace velandra
