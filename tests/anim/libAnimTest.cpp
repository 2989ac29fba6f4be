// libAnim: the game's calls on an object's animator, including objects without one.
#include <gtest/gtest.h>

#include "AnimTestKit.h"
#include "toolkit/libAnim.h"

namespace velandra {
namespace {

// Checks the libAnim calls against a small controller with two states, and against objects that
// have no animator. A Rig plays kPad, whose intro state lasts one second at a rate set by the
// speed parameter and goes to idle on the go trigger. Setters are confirmed by reading the
// animator directly or by advancing it and looking at the state.
const char* kPad = R"({
  "parameters": [{"name": "go", "type": "trigger"}, {"name": "off", "type": "bool"},
                 {"name": "n", "type": "int"}, {"name": "speed", "type": "float", "default": 1}],
  "states": [{"name": "intro", "tag": "start", "length": 1, "speed": "speed"},
             {"name": "idle", "tag": "wait", "length": 0}],
  "transitions": [{"from": "intro", "to": "idle", "when": ["go"]}]})";

TEST(libAnim, ObjectsWithoutAnAnimatorAnswerNothing) {
    auto bare = Object::create("bare");
    // The cast gives both elements the type Object*; with a plain nullptr the list's type could
    // not be deduced.
    for (Object* o : {static_cast<Object*>(nullptr), bare.get()}) {
        EXPECT_EQ(libAnim::getAnimatorStateInfo(o).name, "");
        // An empty tag does not match here either, so having no animator differs from being in an
        // untagged state.
        EXPECT_FALSE(libAnim::chkTag(o, ""));
        EXPECT_FALSE(libAnim::chgTrigger(o, {"wait"}, "go"));
        libAnim::setTrigger(o, "go");
        libAnim::setInt(o, "n", 1);
        libAnim::setBool(o, "off", true);
        libAnim::setFloat(o, "speed", 2);
    }
}

TEST(libAnim, ReadsTheCurrentState) {
    animtest::Rig rig(kPad);
    Object* o = rig.root.get();
    rig.anim->advance(0.25f);
    const AnimStateInfo info = libAnim::getAnimatorStateInfo(o);
    EXPECT_EQ(info.name, "intro");
    EXPECT_EQ(info.tag, "start");
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_TRUE(libAnim::chkTag(o, "start"));
    EXPECT_FALSE(libAnim::chkTag(o, "wait"));
}

TEST(libAnim, ChgTriggerFiresAtTheFirstMatchingTagOnly) {
    struct Case {
        std::vector<std::string> tags;
        bool fires;
    };
    // The rig starts in intro, tagged start, so the second case fires through its second entry and
    // the empty list has nothing to match.
    const Case cases[] = {
        {{"start"}, true}, {{"wait", "start"}, true}, {{"wait", "end"}, false}, {{}, false}};
    for (const Case& c : cases) {
        animtest::Rig rig(kPad);
        EXPECT_EQ(libAnim::chgTrigger(rig.root.get(), c.tags, "go"), c.fires);
        EXPECT_EQ(rig.anim->triggerSet("go"), c.fires);
        // The trigger is acted on when time advances, so the move to idle shows after this frame.
        rig.frames(1);
        EXPECT_EQ(libAnim::chkTag(rig.root.get(), "wait"), c.fires);
    }
}

TEST(libAnim, SettersReachTheParameters) {
    animtest::Rig rig(kPad);
    Object* o = rig.root.get();
    libAnim::setInt(o, "n", 5);
    libAnim::setBool(o, "off", true);
    libAnim::setFloat(o, "speed", 2);
    EXPECT_EQ(rig.anim->getInt("n"), 5);
    EXPECT_TRUE(rig.anim->getBool("off"));
    // 0.25 s at speed 2 covers 0.5 s of the one-second state.
    rig.anim->advance(0.25f);
    EXPECT_FLOAT_EQ(libAnim::getAnimatorStateInfo(o).normalizedTime, 0.5f);
    libAnim::setTrigger(o, "go");
    rig.frames(1);
    EXPECT_TRUE(libAnim::chkTag(o, "wait"));
}

}  // namespace
}  // namespace velandra
