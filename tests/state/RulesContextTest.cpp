// RulesContext: the reset before each test starts every default afresh, and an installed
// context is what the rules read.
#include <gtest/gtest.h>

#include <vector>

#include "platform/store/MemoryStore.h"
#include "state/RulesContext.h"
#include "state/libSave.h"
#include "toolkit/libGame.h"

namespace velandra {
namespace {

// Takes four values from libGame::rand and then four from o_rand, so one vector holds the next
// stretch of both sequences. Each call advances them, so two results can match only if both were
// drawn right after a reset.
std::vector<int> draws() {
    std::vector<int> out;
    for (int i = 0; i < 4; ++i)
        out.push_back(libGame::rand(1000));
    for (int i = 0; i < 4; ++i)
        out.push_back(libGame::o_rand());
    return out;
}

TEST(RulesContext, TheResetStartsTheDefaultsAfresh) {
    resetRulesContext();
    const std::vector<int> fresh = draws();

    // Each setting checked below is moved off its default first, so the second reset has something
    // to undo.
    libSave::store().setInt("left", 5);
    libGame::setNetworkOk(false);
    libGame::setFrameTime(0.5f);
    libGame::setScreenSize(100, 300);
    libGame::setGmdisp(1000, 2000, 700, 1400, 0.7f);
    libSave::store().flush();
    resetRulesContext();

    EXPECT_FALSE(libSave::store().hasKey("left")) << "the default store is emptied";
    EXPECT_EQ(draws(), fresh) << "both sequences start again";
    EXPECT_TRUE(libGame::networkOk());
    EXPECT_FLOAT_EQ(libGame::getfps(), 60.0f);
    EXPECT_EQ(libGame::sc_width, 640);
    EXPECT_EQ(libGame::gm_height, libGame::mst_height);
    EXPECT_FLOAT_EQ(libGame::screenRate(), 1.5f);
}

TEST(RulesContext, AnInstalledContextIsWhatTheRulesReadUntilTheOneBeforeIsBack) {
    MemoryStore outer;
    libSave::setStore(&outer);
    RulesContext mine;
    MemoryStore store;
    mine.store = &store;
    mine.network = false;
    // Installing hands back the context that was active, and that pointer is the only way this
    // test returns to it.
    RulesContext* before = installRulesContext(&mine);
    EXPECT_EQ(&libSave::store(), &store);
    EXPECT_FALSE(libGame::networkOk());
    libGame::setScreenSize(100, 300);
    EXPECT_EQ(mine.screenW, 100);

    installRulesContext(before);
    // The outer store was set on the earlier context, so it returns with it, while the 100 went
    // into mine alone and screenW here is still 0.
    EXPECT_EQ(&libSave::store(), &outer);
    EXPECT_TRUE(libGame::networkOk());
    EXPECT_EQ(rulesContext().screenW, 0);
}

}  // namespace
}  // namespace velandra
