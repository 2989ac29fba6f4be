// The achievements list played as a player would: collecting two from the main menu, flinging
// to the end of the list and back, and collecting after a drag on a tall phone - checked from
// the dumps the scripts print.
#include "FlowKit.h"
#include "cards/achieveDat.h"
#include "cards/cardInfo.h"
#include "screens/list/ccManagerAchieve.h"
#include "state/gmDat.h"

namespace velandra::shelltest {
namespace {

using GCPACK = cardInfo::GCPACK;
using AchieveFlow = Flow;

constexpr int kGet = achieveDat::AC_CLEAR_F_GET;
constexpr int kEnd = achieveDat::AC_CLEAR_F_END;

// A save with the first pack unlocked; the main menu then finds the unlock reached.
void openFirstPack() {
    gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(GCPACK::P83), 1);
}

TEST_F(AchieveFlow, TwoCollectedRaiseTheGaugeCapacityByTheirPoints) {
    boot();
    openFirstPack();
    // 1000 normal cards drawn (row 0, 10 points) and 111 kinds held (row 12, 10 points).
    gmDat::otherdSet(gmDat::OTHERD_GET_RARE + 0, 1000);
    for (int n = 1; n <= 111; ++n)
        cardInfo::mycnumSet(n, 1);
    gmDat::stormMaxUpd();  // as drawing the cards would have left it
    const std::vector<Json> d = play("achieve_collect");
    ASSERT_EQ(d.size(), 3u);
    const Json& f0 = d[0]["fields"];
    EXPECT_EQ(f0["aclist_no"][0], 0);
    EXPECT_EQ(f0["aclist_no"][1], 12);
    EXPECT_EQ(f0["aclist_no"][2], 17) << "the first pack's unlock";
    EXPECT_EQ(f0["aclist_flg"][0], kGet);
    EXPECT_EQ(f0["aclist_flg"][12], kGet);

    const Json& f1 = d[1]["fields"];
    EXPECT_EQ(f1["aclist_flg"][0], kEnd);
    EXPECT_EQ(f1["aclist_flg"][12], kEnd);
    EXPECT_EQ(f1["aclist_flg"][17], kGet);
    EXPECT_EQ(f1["scroll_y"], 0);
    EXPECT_EQ(d[1]["gauge_max"].get<int>(), d[0]["gauge_max"].get<int>() + 20);
    EXPECT_TRUE(d[1]["pending_save"]) << "collecting asks for a save";
    EXPECT_EQ(achieveDat::acgetStormPoint(), 20);

    EXPECT_EQ(d[2]["screen"], "MAINMENU");
    EXPECT_EQ(d[2]["gauge_max"], d[1]["gauge_max"]);
    EXPECT_EQ(d[2]["fields"]["ac_excla"], true) << "the unlock is still to collect";
}

TEST_F(AchieveFlow, FlingsReachTheEndOfTheListAndComeBack) {
    boot();
    openFirstPack();
    const std::vector<Json> d = play("achieve_scroll");
    ASSERT_EQ(d.size(), 4u);
    const int range = d[0]["fields"]["scrsize_y"];
    EXPECT_EQ(range, ccManagerAchieve::SCROLL_RANGE);
    // Released at 100 a frame: capped to 64, already one step on.
    EXPECT_EQ(d[0]["fields"]["scroll_y"], -300 - 63);
    EXPECT_TRUE(d[0]["fields"]["scroll_moving"]);
    EXPECT_EQ(d[1]["fields"]["scroll_y"], -300 - 2016);
    EXPECT_FALSE(d[1]["fields"]["scroll_moving"]);
    EXPECT_EQ(d[2]["fields"]["scroll_y"], -range);
    EXPECT_EQ(d[2]["fields"]["scroll_bar_y"], 320 - 542);
    EXPECT_EQ(d[3]["fields"]["scroll_y"], 0);
    EXPECT_EQ(d[3]["fields"]["scroll_bar_y"], 320);
}

TEST_F(AchieveFlow, OnATallPhoneATapAfterADragCollectsTheBannerUnderIt) {
    options_.device = {1125, 2436, 132, 102};
    boot();
    openFirstPack();
    for (int i = 0; i < 30; ++i)
        achieveDat::myacSet(i, kGet);
    const std::vector<Json> d = play("achieve_tall");
    ASSERT_EQ(d.size(), 2u);
    const Json& f0 = d[0]["fields"];
    EXPECT_EQ(f0["add_size_y"], 275);
    EXPECT_EQ(f0["scrsize_y"], 13196 - 275);
    EXPECT_EQ(f0["scroll_y"], -660);
    const Json& f1 = d[1]["fields"];
    const int tapped = f0["aclist_no"][8];
    for (int lno = 0; lno < 30; ++lno) {
        const int acno = f0["aclist_no"][size_t(lno)];
        EXPECT_EQ(f1["aclist_flg"][size_t(acno)], lno == 8 ? kEnd : kGet) << lno;
    }
    EXPECT_EQ(achieveDat::myacGet(tapped), kEnd);
    EXPECT_EQ(f1["scroll_y"], -660) << "the tap moved nothing";
}

}  // namespace
}  // namespace velandra::shelltest
