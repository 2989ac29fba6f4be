// The bot plays the core loop on its own: it makes progress, and a seed repeats its run.
#include "FlowKit.h"
#include "cards/cardInfo.h"
#include "services/AdStandIn.h"
#include "shell/CoreBot.h"

namespace velandra::shelltest {
namespace {

class CoreBotRun : public Flow {
protected:
    void TearDown() override {
        Flow::TearDown();
        setAdFill(AdFill::ok);
    }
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
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
    const Json s = Json::parse(line);
    EXPECT_EQ(s["frames"], kFrames);
    EXPECT_EQ(s["seed"], 5);
    EXPECT_GT(s["kinds"].get<int>(), 0);
    EXPECT_GE(s["packs_unlocked"].get<int>(), 1) << "the first pack unlocks on the way";
    // Ten packs and then single ones, as far as the money goes; ten more from the video.
    EXPECT_GE(s["packs_bought"].get<int>(), 20);
    EXPECT_LT(s["money"].get<int>(), cardInfo::packBuyMoney(cardInfo::GCPACK::P83))
        << "it spends what it can";

    EXPECT_EQ(run(5, kFrames), line) << "the same seed plays the same run";
}

TEST_F(CoreBotRun, WithoutVideosItBuysOnlyWhatTheMoneyPays) {
    options_.ads = AdFill::never;
    const Json s = Json::parse(run(5, 6000));
    const int bought = s["packs_bought"];
    EXPECT_GT(bought, 10);
    const int spent = bought * cardInfo::packBuyMoney(cardInfo::GCPACK::P83);
    EXPECT_LE(spent, 3001 + 100 * 4) << "the start money and what the glass gave";
    EXPECT_EQ(s["screen"], "MAINMENU") << "it waits for the glass; no video screen holds it";
}

}  // namespace
}  // namespace velandra::shelltest
