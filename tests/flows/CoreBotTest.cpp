// The bot plays the core loop on its own: it makes progress, and a seed repeats its run.
#include "FlowKit.h"
#include "shell/CoreBot.h"

namespace velandra::shelltest {
namespace {

class CoreBotRun : public Flow {
protected:
    // A whole bot run from a first start (a store of its own); its summary line.
    std::string run(uint64_t seed, int frames) {
        options_.seed = seed;
        MemoryStore store;
        std::ostringstream out, err;
        HeadlessDriver driver(options_, out, err, &store);
        EXPECT_TRUE(driver.start());
        EXPECT_EQ(runCoreBot(driver, seed, frames, out, err), 0) << err.str();
        return out.str();
    }
};

TEST_F(CoreBotRun, ASeededRunBuysAndCollectsAndRepeatsExactly) {
    constexpr int kFrames = 6000;  // a hundred seconds of play
    const std::string line = run(5, kFrames);
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\n');
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
    const Json s = Json::parse(line);
    EXPECT_EQ(s["frames"], kFrames);
    EXPECT_EQ(s["seed"], 5);
    EXPECT_GT(s["packs_bought"].get<int>(), 0);
    EXPECT_GT(s["kinds"].get<int>(), 0);
    EXPECT_GE(s["packs_unlocked"].get<int>(), 1) << "the first pack unlocks on the way";
    EXPECT_GE(s["money"].get<int>(), 0);
    // Every pack costs money (none came from a video): the purse shrank.
    EXPECT_LT(s["money"].get<int>(), 3001);

    EXPECT_EQ(run(5, kFrames), line) << "the same seed plays the same run";
}

}  // namespace
}  // namespace velandra::shelltest
