// Controller files: what a good file turns into, and one clear message per kind of mistake.
#include <gtest/gtest.h>

#include "AnimTestKit.h"

namespace velandra {
namespace {

using animtest::parse;

// A small file whose lines are fixed: the track sits on line 5, the second state's extra keys
// on line 6 and the transition on line 9, so each case knows where its mistake is.
struct Parts {
    // Spliced straight after the opening brace, so a value has to end with a comma, as in `
    // "entry": "zz",`; empty adds nothing.
    std::string top;  // extra top-level keys, line 1
    // The defaults together form a file that loads, so a case that replaces one part has one
    // mistake in it. State "a" is 1 s long, which is why the last key may sit at 1. The text goes
    // inside the "tracks" array, so it may also hold two objects separated by a comma.
    std::string track = R"({"property": "scale", "keys": [[0, 1], [1, 2]]})";
    // Follows `"length": 0.5` directly, so a value has to start with a comma.
    std::string state;  // extra keys of state "b", line 6
    // One whole object, the single entry of the "transitions" array.
    std::string transition = R"({"from": "a", "to": "b", "when": ["hit"]})";
};

std::string file(const Parts& p) {
    return "{" + p.top + "\n" +
           R"(  "parameters": [{"name": "hit", "type": "trigger"}, {"name": "off", "type": "bool"},)"
           "\n" +
           R"(    {"name": "rank", "type": "int"}, {"name": "speed", "type": "float", "default": 1}],)"
           "\n" +
           "  \"states\": [\n" + R"(    {"name": "a", "length": 1, "tracks": [)" + p.track +
           "]},\n" + R"(    {"name": "b", "length": 0.5)" + p.state + "}\n" + "  ],\n" +
           "  \"transitions\": [\n" + "    " + p.transition + "\n" + "  ]\n" + "}\n";
}

// Fills in state "b" and leaves the rest at the defaults, then checks the loaded structure field
// by field. The two events are written in the wrong order, 0.4 before 0.1, so that sorting by time
// shows.
TEST(AnimControllerLoader, ReadsParametersStatesTransitionsAndTracks) {
    ContentError err;
    Parts p;
    p.state =
        R"(, "tag": "exit", "loop": true, "speed": "speed",)"
        R"( "events": [{"time": 0.4, "function": "animSe", "int": 3}, {"time": 0.1, "function": "b"}])";
    auto c = parse(file(p), err);
    ASSERT_TRUE(c) << err.describe();
    ASSERT_EQ(c->params.size(), 4u);
    EXPECT_EQ(c->params[3].type, AnimParamType::Float);
    // The initial value comes from "default": 1 in the file.
    EXPECT_FLOAT_EQ(c->params[3].initial.f, 1);
    ASSERT_EQ(c->states.size(), 2u);
    const AnimStateDef& b = c->states[1];
    EXPECT_EQ(b.tag, "exit");
    EXPECT_TRUE(b.loop);
    // A speed given as a name is stored as an index into params, and "speed" is the fourth
    // parameter.
    EXPECT_EQ(b.speedParam, 3);
    ASSERT_EQ(b.events.size(), 2u);
    EXPECT_EQ(b.events[0].function, "b") << "events are kept in time order";
    // The event with "int": 3 was written first but has the later time, 0.4, so it ends up second.
    EXPECT_EQ(b.events[1].arg.intValue, 3);
    // Without an "entry" key the first state listed is where the controller starts.
    EXPECT_EQ(c->entry, 0);
    ASSERT_EQ(c->states[0].tracks.size(), 1u);
    EXPECT_EQ(c->states[0].tracks[0].mask, 0b111) << "a number scales x, y and z";
    ASSERT_EQ(c->transitions.size(), 1u);
    // A bare trigger name in "when" becomes an IsSet condition.
    EXPECT_EQ(c->transitions[0].conditions[0].op, AnimCondOp::IsSet);
}

// Three tracks are spread over two states: both states fade "x/y", and "b" also fades the object
// itself. That gives two distinct pairs of target and property, which the binding and animates
// checks below rely on.
TEST(AnimControllerLoader, SharesBindingsAcrossStatesAndListsAnyStateTransitions) {
    auto c = animtest::controller(R"({
      "parameters": [{"name": "go", "type": "trigger"}],
      "entry": "b",
      "states": [
        {"name": "a", "length": 1, "tracks": [{"target": "x/y", "property": "alpha", "keys": [[0, 1]]}]},
        {"name": "b", "length": 1, "tracks": [{"target": "x/y", "property": "alpha", "keys": [[0, 0]]},
                                              {"property": "alpha", "keys": [[0, 0]]}]}],
      "transitions": [{"from": "a", "to": "b", "exit_time": 1}, {"from": "*", "to": "a", "when": ["go"]}]
    })");
    ASSERT_TRUE(c);
    // "entry" names "b", the second state, so the stored index is 1 and not the default 0.
    EXPECT_EQ(c->entry, 1);
    EXPECT_EQ(c->bindings.size(), 2u) << "the same target and property share one binding";
    EXPECT_EQ(c->states[0].tracks[0].binding, c->states[1].tracks[0].binding);
    // From "a": its own transition, and the any-state one only when self-transitions are allowed.
    EXPECT_EQ(c->outgoing[0], (std::vector<uint16_t>{0}));
    // State "b" has no transition of its own, so its list holds just the one from "*", which is
    // number 1 in the file.
    EXPECT_EQ(c->outgoing[1], (std::vector<uint16_t>{1}));
    // Indexed by state, then by binding: "b" writes both bindings, while "a" has no track for the
    // second one.
    EXPECT_TRUE(c->animates[1][0] && c->animates[1][1]);
    EXPECT_FALSE(c->animates[0][1]);
}

// One broken file: the parts it is built from and where and how the loader has to complain.
struct BadCase {
    const char* what;
    Parts parts;
    int line;
    const char* message;  // a part of the expected message
};

// Takes a pointer to a member so that a table row can name the one part it breaks; the other parts
// keep their valid defaults, and the error can then be traced to that part.
Parts with(std::string Parts::*field, std::string value) {
    Parts p;
    p.*field = std::move(value);
    return p;
}

TEST(AnimControllerLoader, ReportsFileLineAndProblem) {
    // The expected lines follow from the part that is replaced: top is 1, track 5, state 6 and
    // transition 9. Times are judged against the state they sit in: 0.6 is outside "b" with its
    // 0.5 s, and key time 2 is outside "a" with its 1 s. The syntax row has an empty message,
    // which find() matches in whatever text comes back, so that row checks the file and line
    // alone.
    const BadCase cases[] = {
        {"syntax", with(&Parts::state, ", }"), 6, ""},
        {"unknown top key", with(&Parts::top, R"( "stats": [],)"), 1, "unknown key \"stats\""},
        {"unknown entry", with(&Parts::top, R"( "entry": "zz",)"), 1, "unknown state \"zz\""},
        {"unknown state key", with(&Parts::state, R"(, "lenght": 1)"), 6, "unknown key \"lenght\""},
        {"negative length", with(&Parts::state, R"(, "length": -1)"), 6, "length"},
        {"speed parameter not a float", with(&Parts::state, R"(, "speed": "rank")"), 6,
         "not a float parameter"},
        {"event outside the state",
         with(&Parts::state, R"(, "events": [{"time": 0.6, "function": "f"}])"), 6,
         "event time 0.6 is outside"},
        {"event without a function", with(&Parts::state, R"(, "events": [{"time": 0.1}])"), 6,
         "missing \"function\""},
        {"unknown property", with(&Parts::track, R"({"property": "color", "keys": [[0, 1]]})"), 5,
         "must be one of"},
        {"key beyond the length",
         with(&Parts::track, R"({"property": "alpha", "keys": [[0, 1], [2, 0]]})"), 5,
         "key time 2 is outside"},
        {"keys going backwards",
         with(&Parts::track, R"({"property": "alpha", "keys": [[0.5, 1], [0.2, 0]]})"), 5,
         "backwards"},
        {"mixed key shapes",
         with(&Parts::track, R"({"property": "position", "keys": [[0, [1, 2]], [1, [1, 2, 3]]]})"),
         5, "same kind of value"},
        {"colour with two numbers",
         with(&Parts::track, R"({"property": "colour", "keys": [[0, [1, 1]]]})"), 5, "[r, g, b]"},
        {"no keys", with(&Parts::track, R"({"property": "alpha", "keys": []})"), 5, "\"keys\""},
        {"linear sprite",
         with(&Parts::track, R"({"property": "sprite", "interp": "linear", "keys": [[0, "a"]]})"),
         5, "can only step"},
        {"relative active",
         with(&Parts::track, R"({"property": "active", "relative": true, "keys": [[0, true]]})"), 5,
         "cannot be relative"},
        {"bad target path",
         with(&Parts::track, R"({"target": "a//b", "property": "alpha", "keys": [[0, 1]]})"), 5,
         "bad target path"},
        {"two tracks on one property",
         with(
             &Parts::track,
             R"({"property": "alpha", "keys": [[0, 1]]}, {"property": "alpha", "keys": [[0, 0]]})"),
         5, "same property"},
        {"unknown target state",
         with(&Parts::transition, R"({"from": "a", "to": "c", "when": ["hit"]})"), 9,
         "unknown state \"c\""},
        {"unknown parameter",
         with(&Parts::transition, R"({"from": "a", "to": "b", "when": ["hti"]})"), 9,
         "unknown parameter \"hti\""},
        {"negated trigger",
         with(&Parts::transition, R"({"from": "a", "to": "b", "when": ["!hit"]})"), 9,
         "bool parameters only"},
        {"int without comparison",
         with(&Parts::transition, R"({"from": "a", "to": "b", "when": ["rank"]})"), 9,
         "needs a comparison"},
        {"float equality",
         with(&Parts::transition, R"({"from": "a", "to": "b", "when": ["speed == 1"]})"), 9,
         "> < >= <= only"},
        {"int against a fraction",
         with(&Parts::transition, R"({"from": "a", "to": "b", "when": ["rank >= 1.5"]})"), 9,
         "whole numbers"},
        {"bool compared",
         with(&Parts::transition, R"({"from": "a", "to": "b", "when": ["off == 1"]})"), 9,
         "only int and float"},
        {"no number", with(&Parts::transition, R"({"from": "a", "to": "b", "when": ["rank > x"]})"),
         9, "expected a number"},
        {"bad operator",
         with(&Parts::transition, R"({"from": "a", "to": "b", "when": ["rank => 1"]})"), 9,
         "unknown comparison"},
        {"nothing to wait for", with(&Parts::transition, R"({"from": "a", "to": "b"})"), 9,
         "exit time or a condition"},
        {"allow_self from a state",
         with(&Parts::transition,
              R"({"from": "a", "to": "b", "exit_time": 1, "allow_self": true})"),
         9, "only a transition from \"*\""},
    };
    for (const BadCase& c : cases) {
        // A new error for each row, so that a message from the row before cannot satisfy this one.
        ContentError err;
        EXPECT_FALSE(parse(file(c.parts), err)) << c.what;
        // The name that the kit's parse() gives to the text.
        EXPECT_EQ(err.file, "test.json") << c.what;
        EXPECT_EQ(err.line, c.line) << c.what << ": " << err.describe();
        EXPECT_NE(err.message.find(c.message), std::string::npos)
            << c.what << ": expected \"" << c.message << "\" in: " << err.describe();
    }
}

// Mistakes that belong to the file as a whole, so the message is checked and no line is expected.
// "[1]" is valid JSON, which means the complaint has to come from the controller loader and not
// from the JSON parser.
TEST(AnimControllerLoader, ReportsWholeFileProblemsWithoutALine) {
    ContentError err;
    EXPECT_FALSE(parse(R"({"states": []})", err));
    EXPECT_NE(err.message.find("at least one state"), std::string::npos) << err.describe();
    EXPECT_FALSE(parse("[1]", err));
    EXPECT_NE(err.message.find("expected an object"), std::string::npos) << err.describe();
}

}  // namespace
}  // namespace velandra
