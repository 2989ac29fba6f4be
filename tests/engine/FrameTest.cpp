// The frame: behaviour start/update order, phases and hooks, time, pause reports.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace velandra {
namespace {

using Log = std::vector<std::string>;

// Records its calls; optional actions run inside update.
class Recorder final : public BehaviourOf<Recorder> {
public:
    // The log belongs to the fixture and is only pointed to, so several recorders write into one
    // list and their relative order can be checked.
    Recorder(Log* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    std::function<void(Recorder&)> onUpdate;

    void start() override { log_->push_back(tag_ + ".start"); }
    void update() override {
        log_->push_back(tag_ + ".update");
        // Runs after the call is logged, so an action that removes its own recorder still leaves
        // that update in the log.
        if (onUpdate) onUpdate(*this);
    }
    void onPause(bool p) override { log_->push_back(tag_ + (p ? ".pause" : ".resume")); }

private:
    Log* log_;
    std::string tag_;
};

struct FrameFixture : testing::Test {
    Engine engine{VELANDRA_TEST_DATA "/engine/content"};
    World& world = engine.world();
    Log log;

    // The object and the recorder on it share the tag; the component is returned, and its object
    // is reached through object().
    Recorder* recorder(const char* tag, Object* parent = nullptr) {
        return world.create(tag, parent)->add<Recorder>(&log, tag);
    }
    // The log is cleared first, so the result holds this frame's calls only. It is returned as a
    // copy that a later frame cannot change.
    Log frame() {
        log.clear();
        engine.runFrame();
        return log;
    }
};

TEST_F(FrameFixture, StartRunsOnceBeforeTheFirstUpdateInAddOrder) {
    recorder("a");
    recorder("b");
    EXPECT_EQ(frame(), (Log{"a.start", "b.start", "a.update", "b.update"}));
    EXPECT_EQ(frame(), (Log{"a.update", "b.update"}));
}

TEST_F(FrameFixture, AddedDuringUpdateStartsNextFrame) {
    Recorder* a = recorder("a");
    a->onUpdate = [&](Recorder& self) {
        recorder("late");
        // Clearing the action destroys the lambda that is running, so this stays its last
        // statement.
        self.onUpdate = nullptr;
    };
    EXPECT_EQ(frame(), (Log{"a.start", "a.update"}));
    // All pending starts run before any update, which is why "late" starts ahead of the older "a".
    EXPECT_EQ(frame(), (Log{"late.start", "a.update", "late.update"}));
}

TEST_F(FrameFixture, DisabledOrInactiveBehavioursWaitToStart) {
    Recorder* a = recorder("a");
    a->setEnabled(false);
    Object* holder = world.create("holder");
    recorder("b", holder);
    holder->setActive(false);
    EXPECT_EQ(frame(), Log{});
    a->setEnabled(true);
    EXPECT_EQ(frame(), (Log{"a.start", "a.update"}));
    holder->setActive(true);
    // "b" starts only now that its parent is active, and "a" still updates first because it was
    // added first.
    EXPECT_EQ(frame(), (Log{"b.start", "a.update", "b.update"}));
    a->setEnabled(false);
    EXPECT_EQ(frame(), (Log{"b.update"})) << "no second start after re-enabling either";
    a->setEnabled(true);
    EXPECT_EQ(frame(), (Log{"a.update", "b.update"}));
}

TEST_F(FrameFixture, RemovalAndDestructionTakeEffectWithinTheFrame) {
    Recorder* a = recorder("a");
    Recorder* b = recorder("b");
    recorder("c");
    // a removes itself and destroys b's object: neither runs again, even later this frame.
    a->onUpdate = [&](Recorder& self) {
        // All three have already started when this runs, so the missing "b.update" comes from the
        // destruction alone.
        b->object()->destroy();
        self.object()->remove(&self);
    };
    EXPECT_EQ(frame(), (Log{"a.start", "b.start", "c.start", "a.update", "c.update"}));
    EXPECT_EQ(frame(), (Log{"c.update"}));
    EXPECT_EQ(world.behaviourCount(), 1u);
}

TEST_F(FrameFixture, PhasesRunInOrderAndHooksByOrderThenAddition) {
    recorder("behaviour");
    auto hook = [&](const char* tag) {
        return [this, tag](const FrameTime&) { log.push_back(tag); };
    };
    // The hooks are added out of phase order on purpose, so the expected list can only come from
    // the phases themselves. Within Input, -1 runs before 5, and the two with 5 keep the order in
    // which they were added.
    engine.addHook(FramePhase::Late, hook("late"));
    engine.addHook(FramePhase::Audio, hook("audio"));
    engine.addHook(FramePhase::Physics, hook("physics"));
    engine.addHook(FramePhase::Tween, hook("tween"));
    engine.addHook(FramePhase::Animation, hook("animation"));
    engine.addHook(FramePhase::Update, hook("update"));
    engine.addHook(FramePhase::Input, hook("input.b"), 5);
    engine.addHook(FramePhase::Input, hook("input.c"), 5);
    engine.addHook(FramePhase::Input, hook("input.a"), -1);
    EXPECT_EQ(frame(), (Log{"input.a", "input.b", "input.c", "behaviour.start", "behaviour.update",
                            "update", "animation", "tween", "physics", "audio", "late"}));
}

TEST_F(FrameFixture, HooksAddedOrRemovedDuringAFrame) {
    // Declared ahead of the first hook because that hook captures it by reference; it gets its
    // value below, before any frame runs.
    HookId second;
    HookId first = engine.addHook(FramePhase::Input, [&](const FrameTime&) {
        log.push_back("first");
        engine.removeHook(second);  // later in the same phase: already skipped this frame
        // Late is still to come in this frame, yet the new hook waits for the next one, so the
        // first frame logs only "first".
        engine.addHook(FramePhase::Late, [&](const FrameTime&) { log.push_back("added"); });
    });
    second = engine.addHook(FramePhase::Input, [&](const FrameTime&) { log.push_back("second"); });
    EXPECT_EQ(frame(), (Log{"first"}));
    // Otherwise the next frame would run it again and add another Late hook.
    engine.removeHook(first);
    EXPECT_EQ(frame(), (Log{"added"}));
    // An empty function is refused, and the returned id tests false.
    EXPECT_FALSE(engine.addHook(FramePhase::Input, nullptr));
}

TEST_F(FrameFixture, TimeAdvancesOneFixedStepPerFrameWithAScalableClock) {
    std::vector<FrameTime> seen;
    engine.addHook(FramePhase::Tween, [&](const FrameTime& t) { seen.push_back(t); });
    EXPECT_EQ(engine.frameCount(), 0u);
    engine.runFrame();
    engine.setTimeScale(0.5f);
    engine.runFrame();
    // A negative scale is clamped to 0, which stops the scaled clock while the unscaled one goes
    // on.
    engine.setTimeScale(-3);
    EXPECT_EQ(engine.timeScale(), 0.0f);
    engine.runFrame();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].frame, 1u);
    EXPECT_EQ(seen[2].frame, 3u);
    EXPECT_FLOAT_EQ(seen[0].dt, Engine::kStep);
    EXPECT_FLOAT_EQ(seen[1].dt, Engine::kStep * 0.5f);
    EXPECT_FLOAT_EQ(seen[2].dt, 0.0f);
    EXPECT_FLOAT_EQ(seen[2].unscaledDt, Engine::kStep);
    // The scaled steps add up to 1 + 0.5 + 0 = 1.5 sixtieths of a second; the unscaled clock
    // counts three whole ones.
    EXPECT_NEAR(seen[2].time, 1.5 / 60, 1e-9);
    EXPECT_NEAR(seen[2].unscaledTime, 3.0 / 60, 1e-12);
    EXPECT_EQ(engine.frameCount(), 3u);
}

TEST_F(FrameFixture, PauseReportsReachEveryBehaviourOncePerChange) {
    recorder("a")->setEnabled(false);
    Object* off = world.create("off");
    recorder("b", off);
    off->setActive(false);
    // The reports come straight from setPaused, with no frame run, and reach a disabled and an
    // inactive behaviour that never started. The repeated call changes nothing and reports
    // nothing.
    engine.setPaused(true);
    engine.setPaused(true);
    EXPECT_TRUE(engine.paused());
    engine.setPaused(false);
    EXPECT_EQ(log, (Log{"a.pause", "b.pause", "a.resume", "b.resume"}));
}

TEST_F(FrameFixture, AFrameNeverRunsInsideAnother) {
    int frames = 0;
    engine.addHook(FramePhase::Update, [&](const FrameTime&) {
        ++frames;
        // The inner call has to return without running any phase; otherwise this hook would call
        // itself without end.
        engine.runFrame();
    });
    engine.runFrame();
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(engine.frameCount(), 1u);
    EXPECT_FALSE(engine.inFrame());
}

TEST(EngineCurrent, IsTheLatestLiveEngine) {
    // Holds only if no other test has left an engine alive in this process.
    EXPECT_EQ(Engine::current(), nullptr);
    {
        Engine outer(VELANDRA_TEST_DATA "/engine/content");
        EXPECT_EQ(Engine::current(), &outer);
        {
            Engine inner(VELANDRA_TEST_DATA "/engine/content");
            EXPECT_EQ(Engine::current(), &inner);
        }
        // When the inner engine goes, the one created before it becomes current again.
        EXPECT_EQ(Engine::current(), &outer);
    }
    EXPECT_EQ(Engine::current(), nullptr);
}

}  // namespace
}  // namespace velandra
