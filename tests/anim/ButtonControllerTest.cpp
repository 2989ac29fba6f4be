// The shared controllers in content/anim: all of them load, and the button controller runs the
// press and disabled looks the screens rely on.
#include <filesystem>

#include <gtest/gtest.h>

#include "AnimTestKit.h"
#include "platform/anim/AnimControllerLibrary.h"
#include "platform/core/Visuals.h"
#include "toolkit/libAnim.h"

namespace velandra {
namespace {

using animtest::kFrame;

// Loads each controller file under the content folder's anim directory, then plays the button
// controller on an object and checks its state tags, scale, colour and opacity. Each button test
// builds its own Button, so no animator state carries over. The tests give input through a trigger
// or a bool, then advance time before they look for the resulting tag or look.
TEST(SharedControllers, EveryFileLoads) {
    AnimControllerLibrary library(VELANDRA_CONTENT_DIR);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VELANDRA_CONTENT_DIR "/anim")) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        ContentError err;
        EXPECT_TRUE(library.get(entry.path().stem().string(), err)) << err.describe();
    }
    // Without this, a folder holding no .json files would pass with nothing checked.
    EXPECT_GE(files, 1);
}

struct Button {
    std::unique_ptr<Object> obj = Object::create("btn");
    Picture* pic = obj->add<Picture>();
    Animator* anim;

    Button() {
        AnimControllerLibrary library(VELANDRA_CONTENT_DIR);
        ContentError err;
        auto c = library.get("button", err);
        EXPECT_TRUE(c) << err.describe();
        anim = obj->add<Animator>(c);
        // Values other than 1 let the tests tell a look that multiplies the object's own values
        // from one that overwrites them: a press gives x = 0.8 * 0.94 = 0.752 and green = 0.5 *
        // 0.85 = 0.425.
        obj->setLocalScale({0.8f, 0.8f, 1});
        pic->color = {1, 0.5f, 0.5f, 1};
    }
    std::string tag() const { return libAnim::getAnimatorStateInfo(obj.get()).tag; }
    // Frames until the tag shows, at most limit; -1 when it never did.
    int framesUntil(const char* t, int limit) {
        // Advances before it looks, so the lowest result is 1 and a tag already showing on entry
        // is not counted.
        for (int i = 1; i <= limit; ++i) {
            anim->advance(kFrame);
            if (tag() == t) return i;
        }
        return -1;
    }
};

TEST(ButtonController, APressDipsAndDarkensThenPassesExitAndReturnsToWait) {
    Button b;
    EXPECT_EQ(b.tag(), "start");
    EXPECT_EQ(b.framesUntil("wait", 2), 1);
    b.anim->setTrigger("hit");
    EXPECT_EQ(b.framesUntil("hit", 1), 1);
    b.anim->advance(0.05f);
    EXPECT_NEAR(b.obj->localScale().x, 0.8f * 0.94f, 1e-4f);
    EXPECT_FLOAT_EQ(b.obj->localScale().z, 1);
    EXPECT_NEAR(b.pic->color.r, 0.85f, 1e-4f);
    EXPECT_NEAR(b.pic->color.g, 0.5f * 0.85f, 1e-4f);
    // The lower bound matters too: a missing exit gives -1, which would satisfy the upper bound
    // alone.
    const int toExit = b.framesUntil("exit", 10);
    EXPECT_GE(toExit, 1) << "the press reaches its exit state";
    EXPECT_LE(toExit, 4);
    // Exit is already showing here, so a result of 1 would mean it lasted a single frame.
    EXPECT_GE(b.framesUntil("wait", 10), 2) << "exit lasts long enough to be seen";
    EXPECT_EQ(b.obj->localScale(), (Vec3{0.8f, 0.8f, 1}));
    EXPECT_EQ(b.pic->color, (Color{1, 0.5f, 0.5f, 1}));
}

TEST(ButtonController, OffLeavesWaitWithTheDisabledLookAndComesBack) {
    Button b;
    b.anim->advance(kFrame);
    libAnim::setBool(b.obj.get(), "off", true);
    EXPECT_EQ(b.framesUntil("off", 1), 1);
    EXPECT_FALSE(libAnim::chkTag(b.obj.get(), "wait"));
    b.anim->advance(0.2f);
    EXPECT_NEAR(OpacityGroup::combinedAlpha(*b.obj), 0.55f, 1e-4f);
    EXPECT_LT(b.pic->color.r, 1.0f);
    libAnim::setBool(b.obj.get(), "off", false);
    EXPECT_EQ(b.framesUntil("wait", 1), 1);
    EXPECT_FLOAT_EQ(OpacityGroup::combinedAlpha(*b.obj), 1);
    EXPECT_EQ(b.pic->color, (Color{1, 0.5f, 0.5f, 1}));
}

TEST(ButtonController, OffDuringAPressLetsThePressFinishFirst) {
    Button b;
    b.anim->advance(kFrame);
    b.anim->setTrigger("hit");
    b.anim->advance(kFrame);
    b.anim->setBool("off", true);
    // The search stops on the frame that shows exit, so the next one proves that off comes after
    // it.
    EXPECT_GE(b.framesUntil("exit", 10), 1) << "the screen still gets its exit";
    EXPECT_GE(b.framesUntil("off", 10), 1);
}

TEST(ButtonController, ABankedButtonStartsDisabledWhenOffIsSetBeforeItsFirstFrame) {
    Button b;
    b.anim->setBool("off", true);
    EXPECT_EQ(b.framesUntil("off", 1), 1);
}

}  // namespace
}  // namespace velandra
