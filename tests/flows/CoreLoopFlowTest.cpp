// The core loop played as a new player plays it, from the first start: scripts through the
// headless driver, checked from the dumps they print.
#include <algorithm>

#include "FlowKit.h"
#include "cards/cardInfo.h"
#include "state/gmDat.h"

namespace velandra::shelltest {
namespace {

using GCPACK = cardInfo::GCPACK;
using CoreLoopFlow = Flow;

TEST_F(CoreLoopFlow, ANewPlayerBanksTheGlassUnlocksTheFirstPackAndBuysOne) {
    const std::vector<Json> d = play("first_purchase");
    ASSERT_EQ(d.size(), 6u);
    const Json& start = d[0];
    EXPECT_EQ(start["screen"], "MAINMENU");
    EXPECT_EQ(start["fields"]["point_now"], 0);
    EXPECT_EQ(start["fields"]["btn_flg_set"][0], true) << "the purchase is open from the start";
    const int money0 = start["money"];
    ASSERT_GT(money0, cardInfo::packBuyMoney(GCPACK::P83));

    // Fifteen seconds fill about sixty points; the stones of the last ones may still fall.
    const int filled = d[1]["fields"]["point_now"];
    EXPECT_GE(filled, 50);
    EXPECT_LE(filled, 60);
    EXPECT_EQ(d[1]["money"], money0);

    // Banked: the money holds the points; the glass started again from nothing.
    const Json& banked = d[2];
    EXPECT_GE(banked["money"].get<int>(), money0 + filled);
    EXPECT_LE(banked["money"].get<int>(), money0 + filled + 5);
    EXPECT_EQ(banked["money_shown"], banked["money"]) << "the counter has rolled up";
    EXPECT_FALSE(banked["fields"]["storm_act_now"]);
    EXPECT_LT(banked["fields"]["point_now"].get<int>(), 20);

    EXPECT_EQ(d[3]["screen"], "GET_NEWPACK");
    EXPECT_EQ(d[3]["fields"]["newpack_no"], int(GCPACK::P83));
    EXPECT_EQ(d[4]["screen"], "GET_PACKSELE");
    EXPECT_EQ(d[4]["fields"]["pack_list"], Json::array({int(GCPACK::P83)}));
    EXPECT_EQ(d[4]["money"], banked["money"]);

    const Json& bought = d[5];
    EXPECT_EQ(bought["money"], banked["money"].get<int>() - cardInfo::packBuyMoney(GCPACK::P83));
    EXPECT_EQ(bought["purchase"]["pack_no"], int(GCPACK::P83));
    EXPECT_EQ(bought["purchase"]["pack_num"], 1);
    EXPECT_EQ(bought["purchase"]["card_num"].size(), 3u);
}

TEST_F(CoreLoopFlow, AGameClosedAndStartedAgainFindsFourPointsASecondUpToTheCapacity) {
    struct Case {
        int64_t away;  // seconds between the kill and the start
        int gain;      // -1: up to the capacity
    };
    const Case cases[] = {{3600, 14400}, {100000, -1}, {-3600, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        driver_.reset();
        const std::vector<Json> before = play("closed_away");
        ASSERT_EQ(before.size(), 1u);
        const int saved = before[0]["gauge"];
        EXPECT_GE(saved, 30) << "ten seconds of play were saved on the way out";
        // The script's frames leave the virtual clock where it started.
        restartAt(c.away);
        const std::vector<Json> after = play("restarted");
        ASSERT_EQ(after.size(), 1u);
        const int max = after[0]["gauge_max"];
        EXPECT_EQ(after[0]["gauge"], c.gain < 0 ? max : saved + c.gain);
        EXPECT_GE(after[0]["fields"]["point_now"].get<int>(), after[0]["gauge"].get<int>());
    }
}

TEST_F(CoreLoopFlow, TwoPacksUnlockableAtOnceAreAnnouncedInTurnBeforeThePurchase) {
    boot();
    // A restored save: half of the first pack held, no pack unlocked yet.
    for (int n = 83, held = 0; n <= cardInfo::ALLCARD_MAX && held < 60; n += 83, ++held)
        cardInfo::mycnumSet(n, 1);
    const std::vector<Json> d = play("two_unlocks");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0]["fields"]["newpack_no"], int(GCPACK::P83));
    EXPECT_EQ(d[1]["screen"], "GET_NEWPACK");
    EXPECT_EQ(d[1]["fields"]["newpack_no"], int(GCPACK::P59));
    EXPECT_EQ(d[2]["screen"], "GET_PACKSELE");
    EXPECT_EQ(d[2]["fields"]["pack_list"], Json::array({int(GCPACK::P83), int(GCPACK::P59)}));
}

TEST_F(CoreLoopFlow, AVideoClosedEarlyGivesNothingAndOneWatchedGivesTenFreePacks) {
    const std::vector<Json> d = play("rewarded_video");
    ASSERT_EQ(d.size(), 5u);
    const int money = d[0]["money"];
    EXPECT_EQ(d[0]["fields"]["mov_btn_check"], false) << "a video is loaded";
    for (size_t i : {1u, 3u}) {
        EXPECT_EQ(d[i]["screen"], "GET_MOVPACK");
        EXPECT_EQ(d[i]["fields"]["btn_now"], 1) << i << ": the show button's video plays";
    }
    EXPECT_EQ(d[2]["fields"]["btn_now"], -1) << "closed early: the screen takes presses again";
    EXPECT_FALSE(d[2].contains("purchase")) << "and nothing was given";
    EXPECT_EQ(d[2]["money"], money);

    const Json& watched = d[4];
    ASSERT_TRUE(watched.contains("purchase"));
    EXPECT_EQ(watched["purchase"]["pack_num"], 10);
    EXPECT_EQ(watched["purchase"]["pack_no"], int(GCPACK::P83));
    EXPECT_EQ(watched["money"], money) << "free";
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_REWARDFLG), 0) << "the offer is used up";
}

}  // namespace
}  // namespace velandra::shelltest
