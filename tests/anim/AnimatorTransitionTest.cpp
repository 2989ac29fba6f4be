// Transitions: conditions on each parameter type, exit times, trigger consumption, transitions
// from any state, priority, and how one step's time is shared across a state change.
#include <functional>

#include <gtest/gtest.h>

#include "AnimTestKit.h"

namespace velandra {
namespace {

using animtest::kFrame;
using animtest::Rig;

// "from" (0.5 s) and "to" (1 s), joined by the one transition under test.
std::string twoStates(const std::string& transition) {
    // The transition is the only entry in its list, so a change of state can come from nothing
    // else. "from" is listed first and is where the rig starts. There is one parameter of each
    // type, and none has a default.
    return R"({
      "parameters": [{"name": "hit", "type": "trigger"}, {"name": "off", "type": "bool"},
                     {"name": "rank", "type": "int"}, {"name": "level", "type": "float"}],
      "states": [{"name": "from", "length": 0.5}, {"name": "to", "length": 1}],
      "transitions": [)" +
           transition + "]}";
}

// One run: a transition, what is set before the first frame, how many frames pass and the state
// expected then.
struct TransitionCase {
    const char* transition;
    std::function<void(Animator&)> set;
    int frames;
    const char* expected;
};

// Each row gets its own rig, sets its parameters once and then runs. Rows that expect a change
// from a condition allow one frame for it; rows that expect none run for 5, so that a late change
// would be noticed.
TEST(AnimatorTransitions, ConditionsAndExitTimes) {
    auto none = [](Animator&) {};
    // Returns the function that a row needs; v is captured by value because the inner function is
    // called after this one has returned.
    auto rank = [](int v) { return [v](Animator& a) { a.setInt("rank", v); }; };
    auto level = [](float v) { return [v](Animator& a) { a.setFloat("level", v); }; };
    // Comparisons are tried at the limit itself, where > and >= differ: rank 2 passes ">= 2" but
    // not "> 2". Exit times are in passes and not in seconds, so 0.5 of a 0.5 s state is 0.25 s,
    // or 15 frames. The row with 30 frames also needs thirty added floats of 1/60 to count as 0.5
    // s.
    const TransitionCase cases[] = {
        {R"({"from": "from", "to": "to", "when": ["hit"]})",
         [](Animator& a) { a.setTrigger("hit"); }, 1, "to"},
        {R"({"from": "from", "to": "to", "when": ["hit"]})", none, 5, "from"},
        {R"({"from": "from", "to": "to", "when": ["off"]})",
         [](Animator& a) { a.setBool("off", true); }, 1, "to"},
        {R"({"from": "from", "to": "to", "when": ["off"]})", none, 5, "from"},
        {R"({"from": "from", "to": "to", "when": ["!off"]})", none, 1, "to"},
        {R"({"from": "from", "to": "to", "when": ["!off"]})",
         [](Animator& a) { a.setBool("off", true); }, 5, "from"},
        {R"({"from": "from", "to": "to", "when": ["rank == 2"]})", rank(2), 1, "to"},
        {R"({"from": "from", "to": "to", "when": ["rank == 2"]})", rank(3), 5, "from"},
        {R"({"from": "from", "to": "to", "when": ["rank != 2"]})", rank(3), 1, "to"},
        {R"({"from": "from", "to": "to", "when": ["rank != 2"]})", rank(2), 5, "from"},
        {R"({"from": "from", "to": "to", "when": ["rank > 2"]})", rank(3), 1, "to"},
        {R"({"from": "from", "to": "to", "when": ["rank > 2"]})", rank(2), 5, "from"},
        {R"({"from": "from", "to": "to", "when": ["rank < -1"]})", rank(-2), 1, "to"},
        {R"({"from": "from", "to": "to", "when": ["rank >= 2"]})", rank(2), 1, "to"},
        {R"({"from": "from", "to": "to", "when": ["rank <= 2"]})", rank(3), 5, "from"},
        {R"({"from": "from", "to": "to", "when": ["level > 0.5"]})", level(0.6f), 1, "to"},
        {R"({"from": "from", "to": "to", "when": ["level > 0.5"]})", level(0.5f), 5, "from"},
        {R"({"from": "from", "to": "to", "when": ["level <= 0.5"]})", level(0.5f), 1, "to"},
        // All conditions must hold.
        {R"({"from": "from", "to": "to", "when": ["hit", "off"]})",
         [](Animator& a) { a.setTrigger("hit"); }, 5, "from"},
        // Exit time 1 of a 0.5 s state: still there after 29 frames, gone at the 30th.
        {R"({"from": "from", "to": "to", "exit_time": 1})", none, 29, "from"},
        {R"({"from": "from", "to": "to", "exit_time": 1})", none, 30, "to"},
        {R"({"from": "from", "to": "to", "exit_time": 0.5})", none, 15, "to"},
        // An exit time with a condition waits for both.
        {R"({"from": "from", "to": "to", "exit_time": 1, "when": ["off"]})", none, 60, "from"},
        {R"({"from": "from", "to": "to", "exit_time": 1, "when": ["off"]})",
         [](Animator& a) { a.setBool("off", true); }, 29, "from"},
        // Only from the named state.
        {R"({"from": "to", "to": "from", "when": ["!off"]})", none, 5, "from"},
    };
    for (const TransitionCase& c : cases) {
        Rig rig(twoStates(c.transition));
        c.set(*rig.anim);
        rig.frames(c.frames);
        EXPECT_EQ(rig.state(), c.expected) << c.transition << " after " << c.frames << " frames";
    }
}

// 60 frames are 1 s, twice the length of "from", so the exit point went by long ago while "off"
// was still false. A state that does not loop has no next pass to wait for, so the transition
// stays open and is taken on the first frame after the condition holds.
TEST(AnimatorTransitions, ANonLoopingStatePastItsExitTimeLeavesOnceTheConditionHolds) {
    Rig rig(twoStates(R"({"from": "from", "to": "to", "exit_time": 1, "when": ["off"]})"));
    rig.frames(60);
    ASSERT_EQ(rig.state(), "from");
    rig.anim->setBool("off", true);
    rig.frames(1);
    EXPECT_EQ(rig.state(), "to");
}

// The counterpart for loops: the exit point at 0.5 passes while "off" is false, and that chance is
// lost. Setting "off" at 0.7 does not let the state leave at once; it has to wait for the same
// point in the next pass, at 1.5.
TEST(AnimatorTransitions, ALoopingStateOffersItsExitPointOncePerPass) {
    Rig rig(R"({
      "parameters": [{"name": "off", "type": "bool"}],
      "states": [{"name": "spin", "length": 1, "loop": true}, {"name": "stop", "length": 1}],
      "transitions": [{"from": "spin", "to": "stop", "exit_time": 0.5, "when": ["off"]}]})");
    rig.anim->advance(0.7f);
    rig.anim->setBool("off", true);
    rig.anim->advance(0.7f);  // 1.4: the next exit point, 1.5, is not reached yet
    EXPECT_EQ(rig.state(), "spin");
    rig.anim->advance(0.2f);  // crosses 1.5; the 0.1 s left over plays in "stop"
    EXPECT_EQ(rig.state(), "stop");
    EXPECT_NEAR(rig.anim->stateInfo().normalizedTime, 0.1f, 1e-5f);
}

// Both transitions wait for the same trigger. If the first did not use it up, the second would
// fire on one of the following frames and the state would be "c" after 5.
TEST(AnimatorTransitions, ATriggerIsConsumedByTheTransitionItFires) {
    Rig rig(R"({
      "parameters": [{"name": "hit", "type": "trigger"}],
      "states": [{"name": "a", "length": 1}, {"name": "b", "length": 1}, {"name": "c", "length": 1}],
      "transitions": [{"from": "a", "to": "b", "when": ["hit"]}, {"from": "b", "to": "c", "when": ["hit"]}]})");
    rig.anim->setTrigger("hit");
    rig.frames(5);
    EXPECT_EQ(rig.state(), "b") << "one press moves one step";
    EXPECT_FALSE(rig.anim->triggerSet("hit"));
    rig.anim->setTrigger("hit");
    rig.frames(1);
    EXPECT_EQ(rig.state(), "c");
}

// "intro" has no transition on "hit", so the trigger has to outlast it. The state lasts 0.2 s, or
// 12 frames; 15 frames in all leave enough for the change to "wait" and then the one to "press",
// which uses the trigger up.
TEST(AnimatorTransitions, AnUnusedTriggerStaysSetUntilAStateCanUseIt) {
    Rig rig(R"({
      "parameters": [{"name": "hit", "type": "trigger"}],
      "states": [{"name": "intro", "length": 0.2}, {"name": "wait", "length": 0}, {"name": "press", "length": 1}],
      "transitions": [{"from": "intro", "to": "wait", "exit_time": 1}, {"from": "wait", "to": "press", "when": ["hit"]}]})");
    rig.anim->setTrigger("hit");
    rig.frames(3);
    EXPECT_EQ(rig.state(), "intro");
    EXPECT_TRUE(rig.anim->triggerSet("hit"));
    rig.frames(12);
    EXPECT_EQ(rig.state(), "press");
    EXPECT_FALSE(rig.anim->triggerSet("hit"));
    rig.anim->setTrigger("hit");
    // Takes back a press that no transition has used.
    rig.anim->resetTrigger("hit");
    EXPECT_FALSE(rig.anim->triggerSet("hit"));
}

// The first part shows that a transition from "*" works from different states. The second stays in
// "z", the target itself, and compares the two transitions that lead there, with and without
// allow_self.
TEST(AnimatorTransitions, FromAnyStateAndIntoItself) {
    const char* text = R"({
      "parameters": [{"name": "go", "type": "trigger"}, {"name": "again", "type": "trigger"}],
      "states": [{"name": "a", "length": 1}, {"name": "b", "length": 1}, {"name": "z", "length": 1}],
      "transitions": [{"from": "a", "to": "b", "exit_time": 0.5},
                      {"from": "*", "to": "z", "when": ["go"]},
                      {"from": "*", "to": "z", "when": ["again"], "allow_self": true}]})";
    for (const char* start : {"a", "b"}) {
        Rig rig(text);
        rig.anim->play(start);
        rig.anim->setTrigger("go");
        // One frame is far from the exit point of "a" at 0.5, so the change has to come from "*".
        rig.frames(1);
        EXPECT_EQ(rig.state(), "z") << "from " << start;
    }
    Rig rig(text);
    rig.anim->play("z");
    rig.anim->advance(0.5f);
    rig.anim->setTrigger("go");
    rig.anim->advance(0.1f);
    // 0.5 and 0.1 add up, so the state went on undisturbed, and a trigger that fired nothing is
    // not used up.
    EXPECT_NEAR(rig.anim->stateInfo().normalizedTime, 0.6f, 1e-5f)
        << "no restart without allowSelf";
    EXPECT_TRUE(rig.anim->triggerSet("go"));
    rig.anim->setTrigger("again");
    rig.anim->advance(0.1f);
    EXPECT_EQ(rig.state(), "z");
    // The restart comes before the step is played, so its 0.1 s counts from zero; without the
    // restart it would read 0.7.
    EXPECT_NEAR(rig.anim->stateInfo().normalizedTime, 0.1f, 1e-5f) << "restarted";
}

// Two rules of priority. Among transitions that are ready at the same moment the order in the file
// decides, so "b" beats "c". Among exit points crossed in one step the earlier in time decides,
// even though 0.3 is listed after 0.8.
TEST(AnimatorTransitions, TheFirstListedWinsAndTheEarliestExitPointBeatsALaterOne) {
    const char* text = R"({
      "parameters": [{"name": "off", "type": "bool"}],
      "states": [{"name": "a", "length": 1}, {"name": "b", "length": 1}, {"name": "c", "length": 1}],
      "transitions": [{"from": "a", "to": "b", "when": ["off"]}, {"from": "a", "to": "c", "when": ["off"]},
                      {"from": "a", "to": "c", "exit_time": 0.8}, {"from": "a", "to": "b", "exit_time": 0.3}]})";
    Rig both(text);
    both.anim->setBool("off", true);
    both.frames(1);
    EXPECT_EQ(both.state(), "b");
    Rig timed(text);
    // "off" is false in this rig, so just the two timed transitions count. "a" is left at 0.3 and
    // the other 1.7 s go to "b", whose normalised time runs on past 1 although it does not loop.
    timed.anim->advance(2);
    EXPECT_EQ(timed.state(), "b") << "0.3 comes before 0.8 within one long step";
    EXPECT_NEAR(timed.anim->stateInfo().normalizedTime, 1.7f, 1e-5f);
}

// A step makes at most one change of state. After 0.1 s in "a" the exit of "b" is due at once, as
// its length is 0, and nearly all of the 10 s are left, yet the step ends in "b".
TEST(AnimatorTransitions, OneChangePerStepSoEveryStateIsSeenForAFrame) {
    Rig rig(R"({
      "states": [{"name": "a", "length": 0.1}, {"name": "b", "length": 0}, {"name": "c", "length": 0.1}],
      "transitions": [{"from": "a", "to": "b", "exit_time": 1}, {"from": "b", "to": "c", "exit_time": 1}]})");
    rig.anim->advance(10);
    EXPECT_EQ(rig.state(), "b")
        << "a zero-length state is still current after the step that entered it";
    // "b" takes no time, so the full 0.05 s is played in "c", half of its 0.1 s.
    rig.anim->advance(0.05f);
    EXPECT_EQ(rig.state(), "c");
    EXPECT_NEAR(rig.anim->stateInfo().normalizedTime, 0.5f, 1e-5f) << "the whole step went to c";
}

}  // namespace
}  // namespace velandra
