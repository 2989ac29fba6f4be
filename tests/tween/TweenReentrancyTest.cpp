// Callbacks that kill, complete, make or extend tweens while the manager is updating. Run
// under the sanitizer build too: a dangling slot or an invalidated iterator shows there.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestKit.h"
#include "platform/core/Rng.h"

namespace velandra {
namespace {

using tweentest::floatTo;
using tweentest::kFrame;
using tweentest::Log;

// These tests run their work from callbacks and setters that update() is calling at that moment,
// then check values, logs and liveCount() from outside. Callbacks capture handles and values by
// reference, so those are declared before the tweens that use them and must outlive the updates.
// Handles assigned after the capture are filled in before the first update runs.
TEST(TweenReentrancy, CallbacksMayKillOrCompleteTweensNotYetVisited) {
    TweenManager m;
    float b = 0.0f, c = 0.0f;
    Tween tb, tc;
    // Made before the two tweens so that it runs while they still wait for their turn in the same
    // update. b staying at 0 shows that the killed one was not moved afterwards.
    m.delayedCall(0.0f, [&] {
        tb.kill();
        tc.kill(true);
    });
    tb = floatTo(m, b, 1.0f, 1.0f);
    tc = floatTo(m, c, 1.0f, 1.0f);
    m.update(0.5f, 0.5f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(m.liveCount(), 0u);
}

TEST(TweenReentrancy, TweensMadeDuringAnUpdateFirstMoveOnTheNext) {
    TweenManager m;
    // Sized once and not changed again, because each tween keeps working on one of these floats
    // and a reallocation would move them.
    std::vector<float> values(2000, 0.0f);
    float ticking = 0.0f;
    floatTo(m, ticking, 1.0f, 1.0f).setEase(Ease::Linear);
    // Enough new slots to grow the slot storage many times while callbacks still run.
    m.delayedCall(0.0f, [&] {
        for (float& v : values)
            floatTo(m, v, 1.0f, 1.0f).setEase(Ease::Linear);
    });
    m.update(0.5f, 0.5f);
    // This tween was already running when the callback made 2000 others, and it must still get its
    // full 0.5 s.
    EXPECT_FLOAT_EQ(ticking, 0.5f);
    EXPECT_EQ(values.front(), 0.0f);
    EXPECT_EQ(values.back(), 0.0f);
    m.update(0.5f, 0.5f);
    EXPECT_EQ(ticking, 1.0f);
    EXPECT_FLOAT_EQ(values.front(), 0.5f);
    EXPECT_FLOAT_EQ(values.back(), 0.5f);
}

TEST(TweenReentrancy, ATweenMayKillItselfAndStartItsSuccessor) {
    TweenManager m;
    float v = 0.0f;
    int writes = 0;
    Tween self;
    Tween successor;
    // The setter refers to self, which is assigned here before any update can call it.
    self = m.to([&] { return v; },
                [&](const float& x) {
                    v = x;
                    if (++writes == 2) {
                        // The second write happens at 0.5 s with v at 0.5. The tween ends itself
                        // inside its own setter, and the successor takes over from that value
                        // towards -1.
                        self.kill();
                        successor = floatTo(m, v, -1.0f, 1.0f).setEase(Ease::Linear);
                    }
                },
                1.0f, 1.0f)
               .setEase(Ease::Linear);
    m.update(0.25f, 0.25f);
    m.update(0.25f, 0.25f);
    EXPECT_FALSE(self.active());
    ASSERT_TRUE(successor.active());
    EXPECT_NE(successor.id().index1, self.id().index1) << "no slot is reused while callbacks run";
    m.update(1.0f, 1.0f);
    EXPECT_EQ(v, -1.0f);
    // The successor writes through the setter of floatTo, which does not count, so a third write
    // could only come from the killed tween.
    EXPECT_EQ(writes, 2);
}

TEST(TweenReentrancy, ASequenceMayBeKilledOrCompletedFromItsOwnStep) {
    struct Row {
        bool complete;
        std::vector<std::string> log;
        float value;
    };
    const Row rows[] = {
        {false, {"stop"}, 0.0f},
        {true, {"stop", "last", "complete"}, 3.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.complete ? "complete" : "kill");
        TweenManager m;
        Log log;
        float v = 0.0f;
        Tween seq = m.sequence();
        seq.appendInterval(0.1f)
            .appendCallback([&] {
                log.lines.push_back("stop");
                // With complete set, the rest of the sequence runs inside this call, while the
                // step that made it has not returned yet.
                seq.kill(r.complete);
            })
            .append(floatTo(m, v, 3.0f, 1.0f))
            .appendCallback(log.note("last"))
            .onComplete(log.note("complete"));
        m.update(0.2f, 0.2f);
        // The updates now add up to 2.2 s, past the sequence's natural end at 1.1 s, so anything
        // that still ran or ran twice would show in the log.
        m.update(2.0f, 2.0f);
        EXPECT_EQ(log.lines, r.log);
        EXPECT_EQ(v, r.value);
        EXPECT_EQ(m.liveCount(), 0u);
    }
}

TEST(TweenReentrancy, AStepMayExtendItsRunningSequence) {
    TweenManager m;
    Log log;
    Tween seq = m.sequence();
    seq.appendCallback([&] {
           log.lines.push_back("first");
           seq.appendInterval(0.5f).appendCallback(log.note("added"));
       })
        .onComplete(log.note("complete"));
    // The sequence has no length until its first callback adds 0.5 s. It must look at its end
    // again after that callback, or it would complete in this same update.
    m.update(0.25f, 0.25f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first"}));
    EXPECT_NEAR(seq.duration(), 0.5f, 1e-6f);
    m.update(0.25f, 0.25f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"first", "added", "complete"}));
}

TEST(TweenReentrancy, AnUpdateFromInsideACallbackIsIgnored) {
    TweenManager m;
    float v = 0.0f;
    floatTo(m, v, 1.0f, 1.0f).setEase(Ease::Linear);
    // If the inner update counted, its 0.5 s would push v beyond the 0.25 that the outer one
    // gives.
    m.delayedCall(0.0f, [&] { m.update(0.5f, 0.5f); });
    m.update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(v, 0.25f);
}

// Many frames of random work done from inside callbacks: make, kill, complete, nest. The
// handles kept by the test and the manager's count must agree throughout.
TEST(TweenReentrancy, RandomWorkFromCallbacksKeepsTheBooksStraight) {
    TweenManager m;
    // A fixed seed makes a failing run repeat exactly.
    SeededRng rng(12345);
    std::vector<float> values(64, 0.0f);
    std::vector<Tween> handles;
    int completions = 0;
    // Declared before it is assigned because the function hands itself on as the callback of new
    // tweens, which is what keeps the work going.
    std::function<void()> chaos;
    chaos = [&] {
        ++completions;
        // The upper bound has to be exclusive, since the same call picks indexes up to size()
        // below. A 0 with no handles kept falls through to making a tween.
        const int what = rng.rangeInt(0, 6);
        if (!handles.empty() && what == 0) {
            handles[size_t(rng.rangeInt(0, int(handles.size())))].kill(rng.rangeInt(0, 2) == 1);
        } else if (what <= 2) {
            float& v = values[size_t(rng.rangeInt(0, int(values.size())))];
            handles.push_back(
                floatTo(m, v, rng.rangeFloat(-1, 1), rng.rangeFloat(0, 0.3f)).onComplete(chaos));
        } else if (what <= 4) {
            // Each sequence calls chaos twice and each call may make more, so the number of tweens
            // tends to grow. The limit of 512 handles further down holds it in check.
            Tween seq = m.sequence();
            seq.appendInterval(rng.rangeFloat(0, 0.2f)).appendCallback(chaos);
            seq.join(floatTo(m, values[0], 0.5f, 0.1f)).appendCallback(chaos);
            handles.push_back(seq);
        } else {
            handles.push_back(m.delayedCall(rng.rangeFloat(0, 0.2f), chaos, rng.value() < 0.5f));
        }
    };
    for (int i = 0; i < 8; ++i)
        m.delayedCall(0.0f, chaos);
    for (int frame = 0; frame < 600; ++frame) {
        // Every 97th frame brings a whole second of game time but an ordinary frame of real time.
        // Many steps then end in one update, and the two clocks drift apart.
        m.update(frame % 97 == 0 ? 1.0f : kFrame, kFrame);
        size_t live = 0;
        for (const Tween& t : handles)
            live += t.active() ? 1 : 0;
        // Steps in the sequences count too, so the manager holds at least the kept handles.
        ASSERT_GE(m.liveCount(), live) << "frame " << frame;
        if (handles.size() > 512) {
            // Plain kill() runs no callbacks, so chaos cannot add to handles during this loop.
            for (Tween& t : handles)
                t.kill();
            handles.clear();
            // The kills may have removed whatever would call chaos next, so new calls are needed
            // to keep the later frames busy.
            for (int i = 0; i < 8; ++i)
                m.delayedCall(0.0f, chaos);
        }
    }
    for (Tween& t : handles)
        t.kill();
    m.update(kFrame, kFrame);
    // Guards against a run in which the work died out early and the other checks had nothing to
    // test.
    EXPECT_GT(completions, 1000);
    // Starts are 0 and targets lie within -1 to 1, so mixing between them cannot leave that range.
    // A value outside would mean a bad start value or too much progress.
    for (float v : values)
        EXPECT_TRUE(v >= -1.0f && v <= 1.0f);
}

}  // namespace
}  // namespace velandra
