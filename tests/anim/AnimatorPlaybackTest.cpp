// Playback: events once each however time is stepped, tracks written and put back, the state
// reported, speeds, and a restart when the object is shown again.
#include <gtest/gtest.h>

#include "AnimTestKit.h"
#include "platform/core/Visuals.h"

namespace velandra {
namespace {

using animtest::EventLog;
using animtest::kFrame;
using animtest::Rig;

// Events sit on the awkward times: the very start of both states and the very end of "once". The
// numbers differ across the two states, so a log shows which state and which event fired.
const char* kEvents = R"({
  "states": [
    {"name": "once", "length": 0.5, "events": [
      {"time": 0, "function": "f", "int": 0}, {"time": 0.25, "function": "f", "int": 1},
      {"time": 0.5, "function": "f", "int": 2}]},
    {"name": "loop", "length": 0.5, "loop": true, "events": [
      {"time": 0, "function": "f", "int": 10}, {"time": 0.25, "function": "f", "int": 11}]}
  ]})";

// Runs the same events in small frames and in one large step and expects the same log, so neither
// a skipped event nor a repeated one can pass.
TEST(AnimatorEvents, EachFiresOncePerPassWhateverTheStep) {
    struct Step {
        const char* state;
        float seconds;
        int frames;  // 0: one step of seconds; else that many frames
        std::vector<std::string> expected;
    };
    // The event at 0.5 lies exactly on the end of the state and must still fire, once, although
    // time goes on well past it.
    const std::vector<std::string> once = {"f(0)", "f(1)", "f(2)"};
    // 1.1 s of a 0.5 s loop: passes begin at 0, 0.5 and 1.0.
    const std::vector<std::string> loop = {"f(10)", "f(11)", "f(10)", "f(11)", "f(10)"};
    // The two loop cases cover the same time: 66 frames of 1/60 s are 1.1 s. Both "once" cases run
    // beyond the 0.5 s length, by 0.5 s and by far more, to show that a finished state stays
    // quiet.
    const Step steps[] = {
        {"once", kFrame, 60, once},
        {"once", 1000, 0, once},
        {"loop", kFrame, 66, loop},
        {"loop", 1.1f, 0, loop},
    };
    for (const Step& s : steps) {
        Rig rig(kEvents);
        auto* log = rig.root->add<EventLog>();
        // Called before any time has passed, so even for the state the animator begins in, the
        // event at 0 must be logged once and not twice.
        rig.anim->play(s.state);
        if (s.frames)
            rig.frames(s.frames);
        else
            rig.anim->advance(s.seconds);
        EXPECT_EQ(log->calls, s.expected) << s.state << " stepped by " << s.seconds;
    }
}

// A million seconds of a 0.5 s loop is two million passes, or four million events. The number of
// passes that fire events is capped, but the clock must still arrive at the right time.
TEST(AnimatorEvents, AHugeStepThroughALoopStaysBounded) {
    Rig rig(kEvents);
    auto* log = rig.root->add<EventLog>();
    rig.anim->play("loop");
    rig.anim->advance(1e6f);
    // Each pass of "loop" holds two events, hence the factor 2.
    EXPECT_LE(log->calls.size(), size_t(2 * Animator::kMaxEventPasses));
    EXPECT_GE(log->calls.size(), size_t(2));
    // The tolerance is wide because floats near two million are 0.125 apart.
    EXPECT_NEAR(rig.anim->stateInfo().normalizedTime, 2e6f, 1);
}

// State "a" is left at half its 1 s length, before "late" at 0.9 s. The remaining 0.5 s of the
// step is spent in "b" and passes "next" at 0.2 s, so a single advance has to log that event
// alone.
TEST(AnimatorEvents, EventsAfterTheExitPointAreSkippedAndTheNextStatesFireInTheSameStep) {
    Rig rig(R"({
      "states": [
        {"name": "a", "length": 1, "events": [{"time": 0.9, "function": "late"}]},
        {"name": "b", "length": 1, "events": [{"time": 0.2, "function": "next", "string": "s", "float": 1.5}]}],
      "transitions": [{"from": "a", "to": "b", "exit_time": 0.5}]})");
    // Records the string and float arguments, which EventLog leaves out.
    struct Args final : ComponentOf<Args>, AnimEventReceiver {
        bool onAnimationEvent(std::string_view f, const AnimEventArg& a) override {
            got.push_back(std::string(f) + ":" + a.stringValue + ":" +
                          std::to_string(a.floatValue));
            // Returning true does not keep the event from the other receiver: the log below
            // expects it as well.
            return true;
        }
        std::vector<std::string> got;
    };
    auto* args = rig.root->add<Args>();
    auto* log = rig.root->add<EventLog>();
    rig.anim->advance(1.0f);
    // The event gives no "int", so it arrives as 0.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"next(0)"}))
        << "every receiver on the object hears it";
    EXPECT_EQ(args->got, (std::vector<std::string>{"next:s:1.500000"}));
}

// The event at the end of "once" makes a receiver call play() while the animator is still inside
// advance(). The new state must hold afterwards, and f(2) must still reach the log even though its
// state has been left.
TEST(AnimatorEvents, ARestartFiresTheStateAgainAndAReceiverMayChangeTheAnimator) {
    Rig rig(kEvents);
    struct Restarter final : ComponentOf<Restarter>, AnimEventReceiver {
        bool onAnimationEvent(std::string_view, const AnimEventArg& a) override {
            if (a.intValue == 2) anim->play("loop");
            return true;
        }
        Animator* anim = nullptr;
    };
    // A plain pointer is enough, as the rig owns both the receiver and the animator.
    rig.root->add<Restarter>()->anim = rig.anim;
    auto* log = rig.root->add<EventLog>();
    rig.anim->advance(0.5f);
    EXPECT_EQ(rig.state(), "loop");
    // No time has passed in "loop" since the switch, so the switch and this restart together must
    // give a single f(10).
    rig.anim->restartState();
    rig.anim->advance(0.1f);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"f(0)", "f(1)", "f(2)", "f(10)"}));
}

// The tracks cover values that blend (position, colour) and values that jump at a key (sprite,
// flags). Alpha is a number and would blend too, so it asks for "step". Targets are paths from the
// animated object, as in "child/label". State "rest" has no tracks, so whatever is seen there
// comes from the putting back.
const char* kTracks = R"({
  "parameters": [{"name": "go", "type": "trigger"}],
  "states": [
    {"name": "move", "length": 1, "tracks": [
      {"property": "position", "keys": [[0, [0, 0]], [0.5, [10, 20]], [1, [10, 20]]]},
      {"property": "sprite", "keys": [[0, "a"], [0.5, "b"]]},
      {"property": "muted", "keys": [[0, false], [0.5, true]]},
      {"target": "child", "property": "active", "keys": [[0, false], [0.75, true]]},
      {"target": "child", "property": "alpha", "interp": "step", "keys": [[0, 1], [0.5, 0.25]]},
      {"target": "child/label", "property": "colour", "keys": [[0, [1, 0, 0, 1]], [1, [0, 0, 1, 0]]]}]},
    {"name": "rest", "length": 1}
  ],
  "transitions": [{"from": "move", "to": "rest", "when": ["go"]}]})";

// Gives the object a position and a sprite that match none of the keys, so a test can tell a
// restored value from one a track left behind. The raw pointers stay valid as long as root, which
// owns the children.
struct TrackRig : Rig {
    Object* child;
    Object* label;
    Picture* pic;
    TrackRig() : Rig(kTracks) {
        pic = root->add<Picture>();
        pic->sprite = "start";
        root->setLocalPosition({1, 2, 3});
        child = root->addChild(Object::create("child"));
        label = child->addChild(Object::create("label"));
        label->add<Text>();
    }
};

TEST(AnimatorTracks, StepAndLinearKeysOnTheObjectAndItsChildren) {
    struct At {
        float seconds;
        Vec3 position;
        const char* sprite;
        bool muted;
        bool childActive;
        float childAlpha;
        Color labelColour;
    };
    // At 0.25 s the position is halfway to its key at 0.5 s, so (5, 10), while the colour is a
    // quarter of the way through its second: red 0.75, blue 0.25, alpha 0.75. At 0.8 s the child's
    // key at 0.75 has passed. At 3 s the state is long over and holds its last keys.
    const At points[] = {
        {0, {0, 0, 3}, "a", false, false, 1, {1, 0, 0, 1}},
        {0.25f, {5, 10, 3}, "a", false, false, 1, {0.75f, 0, 0.25f, 0.75f}},
        {0.5f, {10, 20, 3}, "b", true, false, 0.25f, {0.5f, 0, 0.5f, 0.5f}},
        {0.8f, {10, 20, 3}, "b", true, true, 0.25f, {0.2f, 0, 0.8f, 0.2f}},
        {3, {10, 20, 3}, "b", true, true, 0.25f, {0, 0, 1, 0}},
    };
    for (const At& p : points) {
        // A new rig for each time, so each point is reached in one step from the start; the step
        // of 0 must already write the first keys.
        TrackRig rig;
        rig.anim->advance(p.seconds);
        const Vec3 pos = rig.root->localPosition();
        EXPECT_NEAR(pos.x, p.position.x, 1e-4f) << p.seconds;
        EXPECT_NEAR(pos.y, p.position.y, 1e-4f) << p.seconds;
        EXPECT_EQ(pos.z, p.position.z) << "z is not keyed: " << p.seconds;
        EXPECT_EQ(rig.pic->sprite, p.sprite) << p.seconds;
        EXPECT_EQ(rig.pic->muted, p.muted) << p.seconds;
        EXPECT_EQ(rig.child->activeSelf(), p.childActive) << p.seconds;
        EXPECT_FLOAT_EQ(OpacityGroup::combinedAlpha(*rig.child), p.childAlpha) << p.seconds;
        const Color c = rig.label->get<Text>()->color;
        EXPECT_NEAR(c.r, p.labelColour.r, 1e-4f) << p.seconds;
        EXPECT_NEAR(c.b, p.labelColour.b, 1e-4f) << p.seconds;
        EXPECT_NEAR(c.a, p.labelColour.a, 1e-4f) << p.seconds;
    }
}

// At 0.8 s the position, sprite, muted flag, alpha and label colour all differ from their starting
// values, so each check on them after the move to "rest" proves a value was put back.
TEST(AnimatorTracks, LeavingAStatePutsBackWhatItAnimated) {
    TrackRig rig;
    rig.anim->advance(0.8f);
    rig.anim->setTrigger("go");
    // The trigger is acted on when time next advances, so one frame is needed before the checks.
    rig.anim->advance(kFrame);
    EXPECT_EQ(rig.root->localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(rig.pic->sprite, "start");
    EXPECT_FALSE(rig.pic->muted);
    EXPECT_TRUE(rig.child->activeSelf());
    // The rig adds no OpacityGroup itself; this line relies on one being on the child after the
    // state is left.
    EXPECT_FLOAT_EQ(rig.child->get<OpacityGroup>()->alpha(), 1);
    EXPECT_EQ(rig.label->get<Text>()->color, Color::white());
}

// Relative scale and colour keys multiply the starting value, while position and rotation keys add
// to it. The start is taken when "press" is entered, and leaving the state must bring back exactly
// that.
TEST(AnimatorTracks, RelativeKeysBuildOnTheValueAtTheStateStart) {
    Rig rig(R"({
      "parameters": [{"name": "hit", "type": "trigger"}],
      "states": [{"name": "wait", "length": 0},
                 {"name": "press", "length": 1, "tracks": [
                   {"property": "scale", "relative": true, "keys": [[0, 1], [1, 0.5]]},
                   {"property": "position", "relative": true, "keys": [[0, [0, 0]], [1, [0, -10]]]},
                   {"property": "rotation", "relative": true, "keys": [[0, 0], [1, 90]]},
                   {"property": "colour", "relative": true, "keys": [[0, [1, 1, 1]], [1, [0.5, 0.5, 0.5]]]}]}],
      "transitions": [{"from": "wait", "to": "press", "when": ["hit"]}, {"from": "press", "to": "wait", "exit_time": 1}]})");
    auto* pic = rig.root->add<Picture>();
    pic->color = {0.8f, 0.4f, 1, 0.5f};
    // Lets the animator begin in "wait" before the object is placed, so a start value taken too
    // early would show up in the numbers below.
    rig.frames(1);
    // Placed after the animator began: the press still starts from here.
    rig.root->setLocalScale({2, 2, 1});
    rig.root->setLocalPosition({100, 50, 0});
    rig.root->setLocalRotation({0, 0, 10});
    rig.anim->setTrigger("hit");
    rig.anim->advance(0.5f);
    // Halfway between 1 and 0.5 the key is 0.75, and 2 * 0.75 = 1.5.
    EXPECT_NEAR(rig.root->localScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(rig.root->localScale().z, 0.75f, 1e-4f) << "a number scales all three axes";
    // Half of -10 is added to 50.
    EXPECT_NEAR(rig.root->localPosition().y, 45, 1e-4f);
    // Half of 90 is added to 10.
    EXPECT_NEAR(rig.root->localRotation().z, 55, 1e-4f);
    // The colour factor is 0.75 too: 0.8 becomes 0.6 and 0.4 becomes 0.3.
    EXPECT_NEAR(pic->color.r, 0.6f, 1e-4f);
    EXPECT_NEAR(pic->color.g, 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(pic->color.a, 0.5f) << "three components leave alpha alone";
    rig.anim->advance(0.5f);
    // The extra frame takes time past the exit, so the check does not hang on what happens at
    // exactly 1.
    rig.anim->advance(kFrame);
    EXPECT_EQ(rig.state(), "wait");
    // Compared exactly: the stored start must come back, not a value worked out by undoing the
    // keys.
    EXPECT_EQ(rig.root->localScale(), Vec3(2, 2, 1));
    EXPECT_EQ(rig.root->localPosition(), Vec3(100, 50, 0));
    EXPECT_EQ(pic->color, (Color{0.8f, 0.4f, 1, 0.5f}));
}

// Normalised time is time in the state divided by its length, so 0.25 s of the 0.5 s intro reads
// 0.5.
TEST(AnimatorState, ReportsNameTagAndNormalisedTime) {
    Rig rig(R"({
      "states": [{"name": "intro", "tag": "start", "length": 0.5},
                 {"name": "idle", "tag": "wait", "length": 2, "loop": true}],
      "transitions": [{"from": "intro", "to": "idle", "exit_time": 1}]})");
    AnimStateInfo info = rig.anim->stateInfo();
    EXPECT_EQ(info.name, "intro");
    EXPECT_TRUE(info.isTag("start"));
    EXPECT_EQ(info.normalizedTime, 0);
    rig.anim->advance(0.25f);
    EXPECT_FLOAT_EQ(rig.anim->stateInfo().normalizedTime, 0.5f);
    EXPECT_TRUE(rig.anim->hasTag("start"));
    rig.anim->advance(5.25f);  // 0.25 to the exit, 5 s into the loop
    info = rig.anim->stateInfo();
    EXPECT_EQ(info.name, "idle");
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 2);
    // 5 s of a 2 s loop is 2.5: the whole passes are counted and not wrapped away.
    EXPECT_FLOAT_EQ(info.normalizedTime, 2.5f);
    EXPECT_TRUE(rig.anim->hasTag("wait"));
    EXPECT_FALSE(rig.anim->hasTag("start"));
}

// The animator's speed and the state's speed are multiplied, and the state's speed is either a
// number or the name of a parameter. For "fixed" at animator speed 4, 0.5 s * 4 * 0.5 gives 1.0,
// and the parameter value 7 has no effect. A negative product holds the state at 0 and does not
// run it backwards.
TEST(AnimatorState, SpeedsMultiplyAndZeroHolds) {
    const char* text = R"({
      "parameters": [{"name": "speed", "type": "float", "default": 1}],
      "states": [{"name": "s", "length": 1, "speed": "speed"}, {"name": "fixed", "length": 1, "speed": 0.5}]})";
    struct Case {
        const char* state;
        float animatorSpeed;
        float param;
        float expected;  // normalised time after 0.5 s
    };
    const Case cases[] = {
        {"s", 1, 1, 0.5f},    {"s", 2, 1, 1.0f},      {"s", 1, 2, 1.0f},
        {"s", 2, 0.5f, 0.5f}, {"s", 1, 0, 0},         {"s", 0, 1, 0},
        {"s", 1, -3, 0},      {"fixed", 1, 1, 0.25f}, {"fixed", 4, 7, 1.0f},
    };
    for (const Case& c : cases) {
        Rig rig(text);
        rig.anim->play(c.state);
        rig.anim->setSpeed(c.animatorSpeed);
        rig.anim->setFloat("speed", c.param);
        rig.anim->advance(0.5f);
        EXPECT_FLOAT_EQ(rig.anim->stateInfo().normalizedTime, c.expected)
            << c.state << " speed " << c.animatorSpeed << " param " << c.param;
    }
}

// No transition leads back to "intro", so finding the animator there again can only come from the
// restart.
TEST(AnimatorState, AnInactiveObjectHoldsAndStartsOverWhenShownAgain) {
    Rig rig(R"({
      "parameters": [{"name": "off", "type": "bool"}],
      "states": [{"name": "intro", "length": 0.2, "tracks": [{"property": "alpha", "keys": [[0, 0], [0.2, 1]]}]},
                 {"name": "idle", "length": 0}],
      "transitions": [{"from": "intro", "to": "idle", "exit_time": 1}]})");
    // 20 frames are a third of a second, enough to finish the 0.2 s intro.
    rig.frames(20);
    ASSERT_EQ(rig.state(), "idle");
    // No transition reads this parameter; it is a marker to look for after the restart.
    rig.anim->setBool("off", true);
    rig.root->setActive(false);
    // A frame has to pass while the object is hidden, to show that the state is held until it is
    // shown.
    rig.anim->frame(kFrame);
    EXPECT_EQ(rig.state(), "idle") << "nothing plays while hidden";
    rig.root->setActive(true);
    // One frame is far shorter than the intro, so the restarted state is still playing when
    // checked.
    rig.anim->frame(kFrame);
    EXPECT_EQ(rig.state(), "intro");
    EXPECT_TRUE(rig.anim->getBool("off")) << "parameters survive the restart";
}

TEST(AnimatorState, ParametersOfTheWrongNameOrTypeAreRefused) {
    Rig rig(
        R"({"parameters": [{"name": "n", "type": "int", "default": 4}, {"name": "b", "type": "bool", "default": true}],
               "states": [{"name": "s"}]})");
    EXPECT_EQ(rig.anim->getInt("n"), 4);
    EXPECT_TRUE(rig.anim->getBool("b"));
    // Three kinds of refusal, each reported by returning false: a bool for an int, an unknown
    // name, and a trigger call on a bool.
    EXPECT_FALSE(rig.anim->setBool("n", true));
    EXPECT_FALSE(rig.anim->setInt("missing", 1));
    EXPECT_FALSE(rig.anim->setTrigger("b"));
    EXPECT_TRUE(rig.anim->setInt("n", -7));
    EXPECT_EQ(rig.anim->getInt("n"), -7);
    EXPECT_TRUE(rig.anim->hasParameter("b", AnimParamType::Bool));
    EXPECT_FALSE(rig.anim->hasParameter("b", AnimParamType::Int));
    EXPECT_FALSE(rig.anim->play("nowhere"));
}

// The copy shares the controller and takes over the animator's speed, but not its progress: "n"
// falls back from 9 to 0, and the state from "b" to the first one listed.
TEST(AnimatorState, ACopyKeepsTheControllerAndStartsAfresh) {
    Rig rig(R"({"parameters": [{"name": "n", "type": "int"}],
               "states": [{"name": "a", "length": 1}, {"name": "b", "length": 1}]})");
    rig.anim->setSpeed(3);
    rig.anim->setInt("n", 9);
    rig.anim->play("b");
    auto copy = rig.root->clone();
    Animator* a = copy->get<Animator>();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->controller(), rig.anim->controller());
    EXPECT_EQ(a->speed(), 3);
    EXPECT_EQ(a->getInt("n"), 0);
    EXPECT_EQ(a->stateInfo().name, "a");
}

}  // namespace
}  // namespace velandra
