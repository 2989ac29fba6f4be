// Sequences: placing steps, time flowing across step ends, one huge update, time scale,
// inner sequences, kill semantics and bound targets.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestKit.h"

namespace velandra {
namespace {

using tweentest::floatTo;
using tweentest::kFrame;
using tweentest::Log;

// Screen-change shape: wait, fade in, wait, call, wait, call, wait, call, fade out, call.
struct CoverChange {
    // The callbacks below capture this and the fades work on cover, so a CoverChange must stay at
    // its address while its sequence can still run. Copying or moving it would leave the steps
    // working on the old one.
    float cover = 0.0f;
    Log log;
    Tween seq;

    explicit CoverChange(TweenManager& m) {
        seq = m.sequence();
        // The lengths add up to 0.1 + 0.2 + 3 * 0.03 + 0.2 = 0.59 s, since callbacks take no time.
        // "dark" falls at 0.3 s, right after the fade in, so it must see cover at exactly 1.
        seq.appendInterval(0.1f)
            .append(floatTo(m, cover, 1.0f, 0.2f))
            .appendInterval(0.03f)
            .appendCallback([this] { log.lines.push_back("dark " + std::to_string(cover)); })
            .appendInterval(0.03f)
            .appendCallback(log.note("save"))
            .appendInterval(0.03f)
            .appendCallback(log.note("music"))
            .append(floatTo(m, cover, 0.0f, 0.2f))
            .appendCallback([this] { log.lines.push_back("shown " + std::to_string(cover)); })
            .onComplete(log.note("complete"));
    }
};

TEST(Sequence, EveryFrameSizeRunsEachStepOnceInOrder) {
    const std::vector<std::string> expected = {"dark 1.000000", "save", "music", "shown 0.000000",
                                               "complete"};
    // From one update that covers the whole sequence down to ordinary frames. At 0.25 s several
    // steps end within one update, and at 0.07 s the updates do not line up with the step ends.
    const float deltas[] = {10.0f, 0.25f, 0.07f, kFrame};
    for (float dt : deltas) {
        SCOPED_TRACE(testing::Message() << "delta " << dt);
        TweenManager m;
        CoverChange change(m);
        EXPECT_NEAR(change.seq.duration(), 0.59f, 1e-5f);
        int updates = 0;
        // The cap turns a sequence that does not end into a failed check instead of a hanging
        // test.
        while (change.seq.active() && updates < 1000) {
            m.update(dt, dt);
            ++updates;
        }
        // The sequence ends in the first update that reaches 0.59 s: 0.59 / 0.25 = 2.36 gives 3
        // updates, and a delta of 10 gives 1.
        EXPECT_EQ(updates, int(std::ceil(0.59f / dt)));
        EXPECT_EQ(change.log.lines, expected);
        EXPECT_EQ(change.cover, 0.0f);
        EXPECT_EQ(m.liveCount(), 0u) << "the steps end with their sequence";
    }
}

TEST(Sequence, TimeAStepDidNotUseFlowsIntoTheNext) {
    TweenManager m;
    float a = 0.0f, b = 0.0f;
    Tween seq = m.sequence();
    seq.append(floatTo(m, a, 1.0f, 0.1f).setEase(Ease::Linear))
        .append(floatTo(m, b, 1.0f, 0.1f).setEase(Ease::Linear));
    // The first step uses 0.1 s of this update and the remaining 0.05 s takes the second step
    // halfway.
    m.update(0.15f, 0.15f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
}

TEST(Sequence, OneHugeUpdateKeepsTimeOrderAndStartValues) {
    TweenManager m;
    float x = 0.0f;
    Log log;
    auto seen = [&](const char* what) {
        // what is copied because the parameter is gone by the time the returned callback runs. x
        // and log are taken by reference, as the callback must see their state at that moment.
        return [&, what] { log.lines.push_back(std::string(what) + " " + std::to_string(x)); };
    };
    // On the sequence's own clock x reaches 10 at 0.1 s and 20 at 0.2 s. The inserted call sits at
    // 0.15 s, inside the second move, where x is 10 + 10 * 0.5 = 15.
    Tween seq = m.sequence();
    seq.append(floatTo(m, x, 10.0f, 0.1f).setEase(Ease::Linear))
        .appendCallback(seen("between"))
        // Starts from where the first move left x, read only when it starts.
        .append(floatTo(m, x, 20.0f, 0.1f).setEase(Ease::Linear))
        .insert(0.15f, m.delayedCall(0.0f, seen("inside")))
        .appendCallback(seen("end"));
    // The update is far longer than the sequence, so the manager has to stop at each step on the
    // way. Moving every value to its end first would log 20 for "inside".
    m.update(100.0f, 100.0f);
    const std::vector<std::string> expected = {"between 10.000000", "inside 15.000000",
                                               "end 20.000000"};
    EXPECT_EQ(log.lines, expected);
}

TEST(Sequence, JoinRunsWithTheLastStepAndAppendWaitsForTheLongest) {
    // Ten packs fly to their places over 0.5 + 0.1 j s, all from 1.1 s; then every pack turns
    // grey over 0.1 s; the whole thing takes 2.6 s.
    TweenManager m;
    float fly[10] = {};
    float grey[10] = {};
    float flyEnd[10] = {};
    // The negative starting values mean "not yet happened", so an event that is missed fails the
    // lower bounds at the end.
    float greyStart = -1.0f, now = 0.0f, doneAt = -1.0f;
    Tween seq = m.sequence();
    // The empty callback at 1.1 s gives the joins a step to start with. Joined straight after the
    // interval, the flights would not start at 1.1 s.
    seq.appendInterval(1.0f).appendInterval(0.1f).appendCallback([] {});
    for (int j = 0; j < 10; ++j) {
        // The flights last 0.5 to 1.4 s and all start at 1.1 s, so the longest ends at 2.5 s.
        seq.join(floatTo(m, fly[j], 1.0f, 0.5f + 0.1f * j).onComplete([&, j] { flyEnd[j] = now; }));
    }
    // append() waits for the longest flight, so this call lands at 2.5 s. The grey tweens join it
    // there and end at 2.6 s.
    seq.append(m.delayedCall(0.0f, [&] { greyStart = now; }));
    for (int j = 0; j < 10; ++j)
        seq.join(floatTo(m, grey[j], 0.6f, 0.1f));
    seq.onComplete([&] { doneAt = now; });
    EXPECT_NEAR(seq.duration(), 2.6f, 1e-5f);

    while (seq.active() && now < 10.0f) {
        // The clock moves before the update, so callbacks record the time at the end of the frame
        // in which they ran.
        now += kFrame;
        m.update(kFrame, kFrame);
    }
    for (int j = 0; j < 10; ++j) {
        SCOPED_TRACE(testing::Message() << "pack " << j);
        const float at = 1.1f + 0.5f + 0.1f * j;
        EXPECT_GE(flyEnd[j], at - 1e-4f);
        // An event is noticed in the frame that passes it, so it may be recorded up to one frame
        // late. The small slack in the lower bound covers rounding in the summed-up now.
        EXPECT_LT(flyEnd[j], at + kFrame);
        EXPECT_EQ(grey[j], 0.6f);
    }
    EXPECT_GE(greyStart, 2.5f - 1e-4f);
    EXPECT_LT(greyStart, 2.5f + kFrame);
    EXPECT_GE(doneAt, 2.6f - 1e-4f);
    EXPECT_LT(doneAt, 2.6f + kFrame);
}

TEST(Sequence, TimeScaleSpeedsUpEveryStepAndMayChangeMidway) {
    TweenManager m;
    float a = 0.0f, b = 0.0f;
    Tween seq = m.sequence();
    // Each setEase belongs to the step inside append(), while the setTimeScale at the end of the
    // chain belongs to the sequence and so speeds up both steps.
    seq.append(floatTo(m, a, 1.0f, 1.0f).setEase(Ease::Linear))
        .append(floatTo(m, b, 1.0f, 1.0f).setEase(Ease::Linear))
        .setTimeScale(2.0f);
    m.update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    m.update(0.5f, 0.5f);  // 1.0 s of sequence time: the first step just ended
    EXPECT_EQ(a, 1.0f);
    // The two updates make (0.25 + 0.5) * 2 = 1.5 s of sequence time, which is 0.5 s into the
    // second step.
    EXPECT_FLOAT_EQ(b, 0.5f);
    seq.setTimeScale(1.0f);
    m.update(0.25f, 0.25f);
    // The new scale counts only from here on: 0.25 s at scale 1 adds 0.25. Time already played is
    // not rescaled.
    EXPECT_FLOAT_EQ(b, 0.75f);
}

TEST(Sequence, RealTimeSequenceRunsWhileGameTimeStands) {
    TweenManager m;
    int calls = 0;
    Tween seq = m.sequence();
    seq.appendInterval(0.5f).appendCallback([&] { ++calls; }).setRealTime();
    // Only the second argument moves, and it lands exactly on the end of the interval. The
    // callback placed there belongs to this update, not the next.
    m.update(0.0f, 0.5f);
    EXPECT_EQ(calls, 1);
}

TEST(Sequence, EmptySequenceCompletesOnItsFirstUpdate) {
    TweenManager m;
    int calls = 0;
    Tween seq = m.sequence().onComplete([&] { ++calls; });
    // Even an update of zero length is enough to complete it, but making the sequence is not.
    m.update(0.0f, 0.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(seq.active());
}

TEST(Sequence, StepsThatCannotBePlacedAreLeftAlone) {
    TweenManager m;
    float v = 0.0f;
    Tween running = floatTo(m, v, 1.0f, 1.0f).setEase(Ease::Linear);
    // This update starts the tween, and that is what makes it unfit for placing further down.
    m.update(0.25f, 0.25f);
    Tween inner = m.sequence();
    inner.appendInterval(1.0f);
    Tween outer = m.sequence();
    outer.append(inner);
    Tween placed = m.delayedCall(0.0f, [] {});
    outer.append(placed);
    const float before = outer.duration();

    Tween other = m.sequence();
    other
        .append(running)         // already started: keeps running on its own
        .append(placed)          // already in a sequence
        .append(other);          // not into itself
    inner.appendInterval(5.0f);  // an inner sequence is complete once placed
    // A duration of 0 shows that none of the three appends placed anything.
    EXPECT_EQ(other.duration(), 0.0f);
    EXPECT_EQ(outer.duration(), before);
    EXPECT_EQ(inner.duration(), 1.0f);
    // The running tween goes from 0.25 to 0.5, so it moved once in this update and neither stopped
    // nor ran twice through the refused append.
    m.update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST(Sequence, InnerSequenceRunsAsOneStep) {
    TweenManager m;
    Log log;
    Tween inner = m.sequence();
    inner.appendCallback(log.note("inner start"))
        .appendInterval(0.2f)
        .appendCallback(log.note("inner end"));
    Tween outer = m.sequence();
    outer.appendCallback(log.note("first"))
        .append(inner)
        .appendCallback(log.note("after"))
        .onComplete(log.note("complete"));
    // Callbacks add no length, so the outer sequence lasts exactly as long as the inner one.
    EXPECT_NEAR(outer.duration(), 0.2f, 1e-6f);
    m.update(0.1f, 0.1f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first", "inner start"}));
    // The inner sequence must finish its own last callback before the outer one goes on, even when
    // both ends fall into the same update.
    m.update(5.0f, 5.0f);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"first", "inner start", "inner end", "after", "complete"}));
}

TEST(Sequence, KillStopsEverythingLeft) {
    TweenManager m;
    CoverChange change(m);
    // This passes the 0.1 s wait and half of the 0.2 s fade in, so the kill hits a step in motion
    // and no callback has run yet.
    m.update(0.2f, 0.2f);
    const float cover = change.cover;
    change.seq.kill();
    m.update(5.0f, 5.0f);
    EXPECT_TRUE(change.log.lines.empty());
    EXPECT_EQ(change.cover, cover);
    EXPECT_EQ(m.liveCount(), 0u);
}

TEST(Sequence, KillWithCompleteRunsWhatIsLeftOnceInOrder) {
    TweenManager m;
    CoverChange change(m);
    m.update(0.2f, 0.2f);
    change.seq.kill(true);
    const std::vector<std::string> expected = {"dark 1.000000", "save", "music", "shown 0.000000",
                                               "complete"};
    // Checked before the next update, because kill(true) runs the remaining steps within the call
    // itself. The update after it must not repeat them.
    EXPECT_EQ(change.log.lines, expected);
    m.update(5.0f, 5.0f);
    EXPECT_EQ(change.log.lines, expected);
}

TEST(Sequence, AStepIsKilledOnlyThroughItsSequence) {
    TweenManager m;
    float v = 0.0f;
    Tween step = floatTo(m, v, 1.0f, 1.0f).setEase(Ease::Linear);
    Tween seq = m.sequence();
    seq.append(step);
    m.update(0.5f, 0.5f);
    // Both forms of kill() do nothing on a placed step. Had kill(true) worked, v would be 1
    // instead of going on to 0.5 + 0.25 = 0.75.
    step.kill(true);
    step.kill();
    EXPECT_TRUE(step.active());
    m.update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST(Sequence, AStepOnAGoneTargetIsSkippedAndTheRestGoesOn) {
    TweenManager m;
    std::set<uint64_t> alive{1};
    // The check gets the number passed to bindTo(). Only 1 is in the set, so the step bound to 2
    // has no target from the start and neither writes nor completes.
    m.setTargetCheck([&](uint64_t t) { return alive.count(t) > 0; });
    float gone = 0.0f, kept = 0.0f;
    Log log;
    Tween seq = m.sequence();
    seq.append(floatTo(m, gone, 1.0f, 0.2f).bindTo(2).onComplete(log.note("gone done")))
        .append(floatTo(m, kept, 1.0f, 0.2f).bindTo(1))
        .appendCallback(log.note("end"));
    m.update(1.0f, 1.0f);
    EXPECT_EQ(gone, 0.0f);
    EXPECT_EQ(kept, 1.0f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"end"}));
}

TEST(Sequence, ASequenceWhoseTargetGoesMidwayStopsThere) {
    // A step that leaves the screen removes the screen the sequence was bound to.
    TweenManager m;
    std::set<uint64_t> alive{5};
    m.setTargetCheck([&](uint64_t t) { return alive.count(t) > 0; });
    Log log;
    Tween seq = m.sequence();
    seq.appendCallback([&] { alive.erase(5); })
        .appendCallback(log.note("after leaving"))
        .onComplete(log.note("complete"))
        .bindTo(5);
    // The callbacks take no time, so all of them are due in this one update. The target therefore
    // has to be checked again between steps: a single check at the start of the update would still
    // find 5 alive.
    m.update(1.0f, 1.0f);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(seq.active());
}

}  // namespace
}  // namespace velandra
