// The High-Low game played by script from the main menu with fixed seeds: one seed deals a
// first pair that falls, so "high" loses; another deals one that rises, so the same guess wins
// and the winnings are taken. Checked from the dumps the scripts print.
#include "FlowKit.h"
#include "cards/cardInfo.h"
#include "state/gmDat.h"

namespace velandra::shelltest {
namespace {

using GCPACK = cardInfo::GCPACK;
using HighlowFlow = Flow;

TEST_F(HighlowFlow, TheFirstGuessLosesOrIsTakenAsTheSeedDeals) {
    struct Case {
        uint64_t seed;
        bool wins;  // the seed's first pair rises
    };
    for (const Case c : {Case{13, false}, Case{12, true}}) {
        SCOPED_TRACE(c.seed);
        options_.seed = c.seed;
        boot();
        for (GCPACK p : {GCPACK::P83, GCPACK::P7})
            gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(p), 1);
        gmDat::otherdSet(gmDat::OTHERD_MY_MONEY, 5000);
        gmDat::pmoneyStart();

        const std::vector<Json> d = play("highlow_first_guess");
        ASSERT_EQ(d.size(), 3u);
        EXPECT_EQ(d[0]["screen"], "MNG_HIGHLOW");
        EXPECT_EQ(d[0]["fields"]["now_state"], "first_bet");
        EXPECT_EQ(d[0]["money"], 5000);
        EXPECT_EQ(d[1]["fields"]["now_state"], "highlow");
        EXPECT_EQ(d[1]["fields"]["coin_bet"], 100);
        EXPECT_EQ(d[1]["money"], 4900);
        const Json& ans = d[1]["fields"]["ans_num"];
        ASSERT_NE(ans[0], ans[1]);
        ASSERT_EQ(ans[0] < ans[1], c.wins) << "the seed deals another pair now: pick a seed";

        const Json& judged = d[2]["fields"];
        EXPECT_EQ(judged["high_bet"], true);
        EXPECT_EQ(judged["ans_num"], ans);
        if (!c.wins) {
            EXPECT_EQ(judged["now_state"], "gameover");
            EXPECT_EQ(judged["win_count"], 0);
            const std::vector<Json> out = play("highlow_give_up");
            ASSERT_EQ(out.size(), 1u);
            EXPECT_EQ(out[0]["screen"], "MNG_MENU");
            EXPECT_EQ(out[0]["money"], 4900) << "the stake is gone";
            EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_MNG_HL_WINCTT), 0) << "nothing reported";
        } else {
            EXPECT_EQ(judged["now_state"], "result");
            EXPECT_EQ(judged["win_count"], 1);
            const std::vector<Json> out = play("highlow_take");
            ASSERT_EQ(out.size(), 2u);
            EXPECT_EQ(out[0]["fields"]["now_state"], "nextchk");
            EXPECT_EQ(out[0]["fields"]["ans_num"][0], ans[1]) << "the sealed card turned up";
            EXPECT_EQ(out[1]["screen"], "MNG_MENU");
            EXPECT_EQ(out[1]["money"], 4900 + 200) << "one win on 100 pays 200";
            EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_MNG_HL_WINCTT), 1);
            EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_MNG_HL_WIN10), 0);
        }
        driver_.reset();
    }
}

}  // namespace
}  // namespace velandra::shelltest
