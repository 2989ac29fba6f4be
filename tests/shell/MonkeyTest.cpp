// The soak monkey: its checks catch what they promise, and a run plays many screens, survives
// its kills and repeats by seed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../services/ServiceFakes.h"
#include "cards/cardInfo.h"
#include "services/AdStandIn.h"
#include "shell/Monkey.h"
#include "shell/MonkeyChecks.h"
#include "state/RulesContext.h"
#include "state/gmDat.h"
#include "toolkit/libGame.h"

namespace velandra {
namespace {

using Json = nlohmann::json;

// Feeds the save checks one bad value at a time, then plays whole Monkey runs in-process and
// judges them by exit status, summary and report. Both halves meet in the gmDat slots: the table
// writes them directly, while the last test plants a bad one in a save that the Monkey then loads.
// The slots outlive a test's objects, so the table cases start them afresh and the runs get
// folders of their own.
struct SaveCase {
    const char* name;
    std::vector<std::pair<int, int>> slots;  // slot, value
    const char* broken;                      // part of the message; "" when all holds
};

TEST(MonkeyChecks, SaveInvariantsTellTheFirstValueOutOfItsRange) {
    constexpr int F = gmDat::OTHERD_FAVCARD;
    const SaveCase cases[] = {
        {"a sound save", {{gmDat::OTHERD_MY_MONEY, gmDat::MONEY_MAX}, {F, 1}, {F + 1, 9999}}, ""},
        {"money below 0", {{gmDat::OTHERD_MY_MONEY, -1}}, "money is -1"},
        {"money over the cap", {{gmDat::OTHERD_MY_MONEY, gmDat::MONEY_MAX + 1}}, "money is 100000000"},
        {"glass over its capacity",
         {{gmDat::OTHERD_STORM_MAX, 73000}, {gmDat::OTHERD_STORM_NOW, 73001}},
         "the glass is 73001"},
        {"a favourite out of the cards", {{F, 10000}}, "favourite 0 is 10000"},
        {"a favourite after a gap", {{F, 5}, {F + 2, 6}}, "favourite 2 (card 6) follows an empty"},
        {"a favourite twice", {{F, 5}, {F + 1, 5}}, "favourite 1 repeats card 5"},
    };
    for (const SaveCase& c : cases) {
        // Without a fresh start the bad value of the previous case would stay in its slot and
        // could be the one reported here.
        resetRulesContext();
        gmDat::init();  // a first start: money, the glass and its capacity
        for (auto [slot, v] : c.slots)
            gmDat::otherdSet(slot, v);
        const std::string broken = saveInvariantBroken();
        // The sound case needs its own comparison: find("") matches at 0 in whatever message comes
        // back, so the branch below would pass it even with a check broken.
        if (*c.broken == 0)
            EXPECT_EQ(broken, "") << c.name;
        else
            EXPECT_NE(broken.find(c.broken), std::string::npos) << c.name << ": " << broken;
    }
}

class MonkeyRun : public ::testing::Test {
protected:
    // The ad fill and the network switch are not members of the Monkey, so they are put back here,
    // or the next test would start with what a run left.
    void TearDown() override {
        setAdFill(AdFill::ok);
        libGame::setNetworkOk(true);
    }
    // A run on a folder of its own; its exit status, with the summary in out_ and the report
    // in err_.
    int run(uint64_t seed, long frames, int killEvery = Monkey::KILL_EVERY) {
        testing::TempDir dir;
        GameOptions o;
        o.dataDir = dir.path().string();
        o.seed = seed;
        o.seedGiven = true;
        // Emptied because a test may call run() twice, and both the JSON parse and the comparison
        // need the latest summary alone.
        out_.str("");
        err_.str("");
        Monkey monkey(o, out_, err_, killEvery);
        return monkey.run(frames);
    }
    std::ostringstream out_, err_;
};

TEST_F(MonkeyRun, PlaysTheScreensThroughItsKillsCleanAndRepeatsBySeed) {
    ASSERT_EQ(run(11, 20000, 2500), 0) << err_.str();
    const Json s = Json::parse(out_.str());
    EXPECT_EQ(s["monkey"], "clean");
    EXPECT_GE(s["restarts"].get<int>(), 3) << "killed and started again on the same folder";
    for (const char* screen : {"MAINMENU", "GET_PACKSELE", "GET_CARDPIC", "GET_RESULT"})
        EXPECT_TRUE(s["screens"].contains(screen)) << screen << " not reached: " << s.dump();
    // Copied before the second run, which clears out_.
    const std::string first = out_.str();
    ASSERT_EQ(run(11, 20000, 2500), 0) << err_.str();
    EXPECT_EQ(out_.str(), first) << "the same seed plays the same run";
}

TEST_F(MonkeyRun, ABrokenCheckStopsTheRunWithItsSeedAndFrame) {
    testing::TempDir dir;
    GameOptions o;
    o.dataDir = dir.path().string();
    o.seed = 7;
    {
        // A save whose favourites have a hole in them.
        std::ostringstream sink;
        HeadlessDriver driver(o, sink, sink);
        ASSERT_TRUE(driver.start());
        driver.frames(5);
        // Favourite 1 is filled while favourite 0 is still empty on this new save, which is the
        // hole the Monkey has to report after loading it.
        gmDat::otherdSet(gmDat::OTHERD_FAVCARD + 1, 5);
        ASSERT_TRUE(gmDat::dataSave());
    }
    Monkey monkey(o, out_, err_);
    EXPECT_EQ(monkey.run(5000), 1);
    EXPECT_EQ(out_.str(), "") << "no clean summary";
    EXPECT_NE(err_.str().find("monkey seed 7, frame "), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("follows an empty slot"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("repeat with: --headless --monkey"), std::string::npos);
}

}  // namespace
}  // namespace velandra
