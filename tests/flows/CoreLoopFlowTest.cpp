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
    // Plays the named script and returns its dumps in the order they were printed. The indices
    // below follow that order, so a dump added to the script shifts them.
    const std::vector<Json> d = play("first_purchase");
    ASSERT_EQ(d.size(), 8u);
    const Json& start = d[0];
    EXPECT_EQ(start["screen"], "MAINMENU");
    EXPECT_EQ(start["fields"]["point_now"], 0);
    EXPECT_EQ(start["fields"]["btn_flg_set"][0], true) << "the purchase is open from the start";
    const int money0 = start["money"];
    // The start money alone pays for a pack, so the later purchase does not hang on what the glass
    // gave.
    ASSERT_GT(money0, cardInfo::packBuyMoney(GCPACK::P83));

    // Fifteen seconds fill about sixty points; the stones of the last ones may still fall.
    const int filled = d[1]["fields"]["point_now"];
    // At four points a second, 15 seconds give 60 at most; the lower bound leaves room for stones
    // still in the air.
    EXPECT_GE(filled, 50);
    EXPECT_LE(filled, 60);
    EXPECT_EQ(d[1]["money"], money0);

    // Banked: the money holds the points; the glass started again from nothing.
    const Json& banked = d[2];
    // Points go on arriving between the dump and the banking, so the money may be up to five more
    // than the filled points.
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
    EXPECT_EQ(bought["screen"], "GET_CARDPIC");
    // The price is already taken when the opening begins, not when the result is shown.
    EXPECT_EQ(bought["money"], banked["money"].get<int>() - cardInfo::packBuyMoney(GCPACK::P83));
    EXPECT_EQ(bought["purchase"]["pack_no"], int(GCPACK::P83));
    EXPECT_EQ(bought["purchase"]["pack_num"], 1);
    // One pack holds three cards.
    EXPECT_EQ(bought["purchase"]["card_num"].size(), 3u);
    EXPECT_EQ(bought["fields"]["get_pnum"], 1);

    const Json& result = d[6];
    EXPECT_EQ(result["before"], "GET_CARDPIC") << "the opening ran to its end";
    EXPECT_EQ(result["fields"]["tiles"].size(), 3u);
    EXPECT_EQ(result["fields"]["refund_shown"], false);
    EXPECT_EQ(d[7]["screen"], "GET_PACKSELE");
    EXPECT_EQ(d[7]["before"], "GET_RESULT");
    // Neither the opening nor the result changes the money when nothing is refunded.
    EXPECT_EQ(d[7]["money"], bought["money"]);
}

// The number of tiles marked new and of cards drawn for the first time.
std::pair<int, int> newTilesAndFirstCopies(const Json& result) {
    int tiles = 0, first = 0;
    // A bool adds as 0 or 1, so the sum is the number of tiles marked new.
    for (const Json& t : result["fields"]["tiles"])
        tiles += t["new"].get<bool>();
    // A count of 1 means this was the first copy of that card; later copies have higher counts.
    for (const Json& h : result["purchase"]["card_havenum"])
        first += h.get<int>() == 1;
    return {tiles, first};
}

TEST_F(CoreLoopFlow, TenPacksOpenToTheResultAtNormalSpeedDoubleSpeedOrSkipped) {
    struct Case {
        const char* script;
        float speed;    // a second into the opening
        double lo, hi;  // the opening's length, as a share of the one at normal speed
    };
    // The normal run must stay first, because the other two are measured against it. Its own
    // bounds of 1 and 1 compare it with itself.
    const Case cases[] = {
        {"ten_packs", 1, 1, 1},
        {"ten_packs_double", 2, 0.45, 0.6},
        {"ten_packs_skip", 1, 0, 0.1},
    };
    // 0 means not measured yet; the first case fills it in.
    int normal = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The running game is closed before its store is emptied, so each case begins as a first
        // start.
        driver_.reset();
        store_.deleteAll();
        const std::vector<Json> d = play(c.script);
        ASSERT_EQ(d.size(), 4u);
        const Json& opening = d[0];
        EXPECT_EQ(opening["fields"]["get_pnum"], 10);
        EXPECT_EQ(opening["purchase"]["pack_num"], 10);
        EXPECT_EQ(opening["purchase"]["card_num"].size(), 30u);
        // 3001 is the money of a first start, less the price of ten packs.
        EXPECT_EQ(opening["money"], 3001 - 10 * cardInfo::packBuyMoney(GCPACK::P83));
        EXPECT_EQ(d[1]["fields"]["open_speed"], c.speed);

        const Json& result = d[2];
        EXPECT_EQ(result["screen"], "GET_RESULT");
        EXPECT_EQ(result["fields"]["tiles"].size(), 30u);
        const auto [tiles, first] = newTilesAndFirstCopies(result);
        EXPECT_EQ(tiles, first) << "each card drawn for the first time is marked new";
        EXPECT_GT(tiles, 0);
        // Length in frames from the opening's dump to the result's. If the normal run took 1500,
        // double speed would have to take between 675 and 900, and a skipped one at most 150.
        const int frames = result["frame"].get<int>() - opening["frame"].get<int>();
        if (normal == 0) normal = frames;
        EXPECT_GE(frames, c.lo * normal);
        EXPECT_LE(frames, c.hi * normal);

        EXPECT_EQ(d[3]["screen"], "GET_PACKSELE");
        EXPECT_EQ(d[3]["money"], opening["money"]);
    }
    // 20 seconds at 60 frames a second. Without this floor, a normal run that ended at once would
    // make the shares above mean little.
    EXPECT_GT(normal, 20 * 60) << "ten packs take their time at normal speed";
}

TEST_F(CoreLoopFlow, SurplusIsRefundedOnTheExchangeScreenOrOnTheResultWhenResultsAreSkipped) {
    // Both settings run on the same script, so the difference in screens comes from the setting
    // alone.
    for (const bool skipResults : {false, true}) {
        SCOPED_TRACE(skipResults);
        driver_.reset();
        store_.deleteAll();
        boot();
        // The whole of the first two packs held nine times over: all thirty cards are surplus.
        for (const GCPACK p : {GCPACK::P83, GCPACK::P59})
            gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(p), 1);
        // Card numbers start at 1. Those that belong to P83 are filled to CARDCTT_MAX, so one more
        // copy of any of them is over the limit.
        for (int n = 1; n <= cardInfo::ALLCARD_MAX; ++n)
            if (cardInfo::packChkNum(GCPACK::P83, n)) cardInfo::mycnumSet(n, cardInfo::CARDCTT_MAX);
        // The option can be flipped but not set, so it is flipped when it differs from the wanted
        // value.
        if (gmDat::optGet_ResultSkip() != skipResults) gmDat::optChg_ResultSkip();
        const std::vector<Json> d = play("surplus");
        ASSERT_EQ(d.size(), 2u);
        const Json& result = d[0];
        const Json& purchase = result["purchase"];
        ASSERT_EQ(purchase["pack_no"], int(GCPACK::P83));
        int surplus = 0;
        for (const Json& n : purchase["amari_card"])
            surplus += n.get<int>();
        // Ten packs of three cards, all of them surplus.
        EXPECT_EQ(surplus, 30);
        const int refund = purchase["amari_stone"];
        EXPECT_GT(refund, 0);
        int changed = 0;
        for (const Json& t : result["fields"]["tiles"])
            changed += t["change"].get<bool>();
        EXPECT_EQ(changed, 30) << "every tile is marked as exchanged";
        // The refund shows on the result only when results are skipped; otherwise the exchange
        // screen comes next and shows it.
        EXPECT_EQ(result["fields"]["refund_shown"], skipResults);
        EXPECT_EQ(d[1]["screen"], skipResults ? "GET_PACKSELE" : "GET_EXCHANGE");
        // By the second dump the refund has been paid in on either way, on top of what was left
        // after the ten packs.
        EXPECT_EQ(d[1]["money"], 3001 - 10 * cardInfo::packBuyMoney(GCPACK::P83) + refund);
    }
}

TEST_F(CoreLoopFlow, AGameClosedAndStartedAgainFindsFourPointsASecondUpToTheCapacity) {
    struct Case {
        int64_t away;  // seconds between the kill and the start
        int gain;      // -1: up to the capacity
    };
    // An hour away gives 3600 * 4 = 14400 points. 100000 seconds would give 400000 and are cut at
    // the capacity. A clock set back an hour must give nothing, and not take points away.
    const Case cases[] = {{3600, 14400}, {100000, -1}, {-3600, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        // The store is kept between cases, so a case may start with points from the one before.
        // The check therefore uses the gain over the gauge read just before closing.
        driver_.reset();
        const std::vector<Json> before = play("closed_away");
        ASSERT_EQ(before.size(), 1u);
        const int saved = before[0]["gauge"];
        // Ten seconds at four points a second are about 40; the bound allows for stones not yet
        // landed.
        EXPECT_GE(saved, 30) << "ten seconds of play were saved on the way out";
        // The script's frames leave the virtual clock where it started.
        restartAt(c.away);
        const std::vector<Json> after = play("restarted");
        ASSERT_EQ(after.size(), 1u);
        const int max = after[0]["gauge_max"];
        EXPECT_EQ(after[0]["gauge"], c.gain < 0 ? max : saved + c.gain);
        // The glass may have gone on filling since the start, so it can be ahead of the gauge but
        // not behind it.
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
    // The same screen comes a second time for the other pack; the purchase waits until both have
    // been announced.
    EXPECT_EQ(d[1]["screen"], "GET_NEWPACK");
    EXPECT_EQ(d[1]["fields"]["newpack_no"], int(GCPACK::P59));
    EXPECT_EQ(d[2]["screen"], "GET_PACKSELE");
    EXPECT_EQ(d[2]["fields"]["pack_list"], Json::array({int(GCPACK::P83), int(GCPACK::P59)}));
}

TEST_F(CoreLoopFlow, AVideoClosedEarlyGivesNothingAndOneWatchedGivesTenFreePacks) {
    const std::vector<Json> d = play("rewarded_video");
    ASSERT_EQ(d.size(), 6u);
    const int money = d[0]["money"];
    EXPECT_EQ(d[0]["fields"]["mov_btn_check"], false) << "a video is loaded";
    // Dumps 1 and 3 are both taken while a video plays: the first is then closed early, the second
    // watched to its end.
    for (size_t i : {1u, 3u}) {
        EXPECT_EQ(d[i]["screen"], "GET_MOVPACK");
        EXPECT_EQ(d[i]["fields"]["btn_now"], 1) << i << ": the show button's video plays";
    }
    EXPECT_EQ(d[2]["fields"]["btn_now"], -1) << "closed early: the screen takes presses again";
    // The purchase is missing from the dump altogether, so its absence is what shows that no packs
    // were given.
    EXPECT_FALSE(d[2].contains("purchase")) << "and nothing was given";
    EXPECT_EQ(d[2]["money"], money);

    const Json& watched = d[4];
    ASSERT_TRUE(watched.contains("purchase"));
    EXPECT_EQ(watched["purchase"]["pack_num"], 10);
    EXPECT_EQ(watched["purchase"]["pack_no"], int(GCPACK::P83));
    EXPECT_EQ(watched["money"], money) << "free";
    // Read from the game's state directly, which is possible because the driver is still running
    // after the script.
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_REWARDFLG), 0) << "the offer is used up";
    EXPECT_EQ(d[5]["before"], "GET_CARDPIC") << "the free packs were opened";
    EXPECT_EQ(d[5]["fields"]["tiles"].size(), 30u);
    // The money is the same as before the first video, through both the failed try and the
    // opening.
    EXPECT_EQ(d[5]["money"], money);
}

}  // namespace
}  // namespace velandra::shelltest
