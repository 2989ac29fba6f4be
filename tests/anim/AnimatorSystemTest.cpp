// Animators in a running engine: attached from scenes and templates, advanced by the frame with
// scaled time, and a bad controller named by the scene load.
#include <gtest/gtest.h>

#include "AnimTestKit.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Visuals.h"

namespace velandra {
namespace {

// Takes over the log for as long as it lives and keeps the lines to itself. The sink is one for
// the whole process and the destructor sets it to null, not to the sink before it, so two of these
// must not overlap.
struct QuietLog final : LogSink {
    std::vector<std::string> lines;
    QuietLog() { setLogSink(this); }
    ~QuietLog() override { setLogSink(nullptr); }
    void write(LogLevel, const std::string& m) override { lines.push_back(m); }
};

struct AnimatorSystemFixture : testing::Test {
    // The order of the members matters. The log is made first and destroyed last, so it covers the
    // start and the end of the engine; the animator system refers to the engine and so has to come
    // after it and go before it.
    QuietLog log;
    Engine engine{VELANDRA_TEST_DATA "/anim/content"};
    AnimatorSystem animators{engine};

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.runFrame();
    }
};

// Goes through the whole chain: the scene creates the animator, the system finds it and the
// engine's frame drives it. The change from "on" to "off" is pinned to one frame, with "on" at 59
// and "off" at 60.
TEST_F(AnimatorSystemFixture, SceneAnimatorsPlayWithTheFrameAndHandEventsToBehaviours) {
    ASSERT_TRUE(engine.loadScene("lamp"));
    Object* lamp = engine.world().find("lamp");
    ASSERT_TRUE(lamp);
    auto* anim = lamp->get<Animator>();
    ASSERT_TRUE(anim);
    EXPECT_EQ(AnimatorSystem::of(&engine.world()), &animators);
    // Added after the load but before the first frame, so no event is missed.
    auto* events = lamp->add<animtest::EventLog>();
    frames(59);
    EXPECT_EQ(anim->stateInfo().name, "on");
    EXPECT_EQ(events->calls, (std::vector<std::string>{"ping(7)", "ping(7)"}));
    frames(1);
    EXPECT_EQ(anim->stateInfo().name, "off");
    EXPECT_FLOAT_EQ(lamp->findChild("bulb")->get<OpacityGroup>()->alpha(), 0.5f);
}

// At scale 0 no time may leak in, hence the exact 0. At scale 2 the 15 frames count as 30, which
// is one full pass of the lamp's state.
TEST_F(AnimatorSystemFixture, AnimatorsFollowTheTimeScale) {
    ASSERT_TRUE(engine.loadScene("lamp"));
    auto* anim = engine.world().find("lamp")->get<Animator>();
    engine.setTimeScale(0);
    frames(10);
    EXPECT_EQ(anim->stateInfo().normalizedTime, 0);
    engine.setTimeScale(2);
    frames(15);
    EXPECT_NEAR(anim->stateInfo().normalizedTime, 1.0f, 1e-4f);
}

// The template is asked for as "Prefabs/lamp" and as "lamp", and both names work. After 31 frames
// the first copy is already "off", where the lamp in the scene needs 60, because its speed is 2;
// the second copy, one frame old, is still "on".
TEST_F(AnimatorSystemFixture, TemplateCopiesPlayOnTheirOwnAndLeaveWhenDestroyed) {
    ASSERT_TRUE(engine.loadScene("lamp"));
    const size_t before = animators.count();
    Object* a = engine.content().instantiate(engine.world(), "Prefabs/lamp");
    ASSERT_TRUE(a);
    frames(30);
    Object* b = engine.content().instantiate(engine.world(), "lamp");
    frames(1);
    EXPECT_EQ(animators.count(), before + 2);
    EXPECT_EQ(a->get<Animator>()->stateInfo().name, "off") << "the template's speed 2 is kept";
    EXPECT_EQ(b->get<Animator>()->stateInfo().name, "on");
    a->destroy();
    // The count after destroy() is read once a frame has run, while after removing the component
    // it is read at once.
    frames(1);
    EXPECT_EQ(animators.count(), before + 1);
    b->remove<Animator>();
    EXPECT_EQ(animators.count(), before);
}

// The message has to name both places: the line in the scene that uses the controller and the line
// in the controller that is wrong.
TEST_F(AnimatorSystemFixture, AControllerErrorFailsTheSceneWithTheControllersFileAndLine) {
    ContentError err;
    EXPECT_FALSE(engine.loadScene("broken_controller", &err));
    const std::string text = err.describe();
    EXPECT_NE(text.find("broken_controller.json:3:"), std::string::npos) << text;
    EXPECT_NE(text.find("broken.json:5: unknown state \"press\""), std::string::npos) << text;
    EXPECT_FALSE(engine.loadScene("missing_controller", &err));
    EXPECT_NE(err.describe().find("nowhere.json"), std::string::npos) << err.describe();
}

// Does without the fixture, whose system exists from the start; here the animator has to be there
// first. The inner block ends the system's life while the engine and the animator go on, and the
// frame after it must not move the animator.
TEST(AnimatorSystem, PicksUpAnimatorsThatWentLiveBeforeItAndStopsWhenGone) {
    Engine engine{VELANDRA_TEST_DATA "/anim/content"};
    Object* o = engine.world().create("early");
    auto* anim =
        o->add<Animator>(animtest::controller(R"({"states": [{"name": "s", "length": 1}]})"));
    {
        AnimatorSystem system(engine);
        EXPECT_EQ(system.count(), 1u);
        engine.runFrame();
        EXPECT_GT(anim->stateInfo().normalizedTime, 0);
    }
    const float held = anim->stateInfo().normalizedTime;
    engine.runFrame();
    EXPECT_EQ(anim->stateInfo().normalizedTime, held);
}

}  // namespace
}  // namespace velandra
