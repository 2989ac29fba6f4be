// Sign-in and the gate in front of the leaderboards; the scores the game state sends.
#include <gtest/gtest.h>

#include "ServicesFixture.h"

namespace velandra::testing {
namespace {

using RT = rankData::RankingType;
using Scores = std::vector<std::pair<std::string, int64_t>>;

// Unlike the cloud save tests, these start signed out with the option off; a test that needs more
// calls optIn or actChg itself.
class Ranking : public ServicesTest {};

// With the option off a report is dropped without a sign-in attempt, so a player who did not ask
// for the service is never shown its login.
TEST_F(Ranking, OptionOffSendsNothingAndNeverSignsIn) {
    holdAll(GCPACK::P83, 2);
    gmDat::analytics_PackEndChk();
    gmDat::mng_highlow_leaderboad(4, true);
    ranking().ShowLeaderboardUI();
    EXPECT_TRUE(game_.scores.empty());
    EXPECT_EQ(game_.signIns, 0);
    EXPECT_EQ(game_.leaderboardScreens, 0);
    EXPECT_FALSE(ranking().checkLogin());
    // The High-Low totals are kept even though nothing is sent.
    EXPECT_EQ(slot(gmDat::OTHERD_MNG_HL_WINCTT), 4);
    EXPECT_EQ(slot(gmDat::OTHERD_MNG_HL_WIN10), 1);
}

// The sign-in happens in start(), so the component is started again after the option is set. The
// start in SetUp ran with the option off and adds nothing to the count of 1.
TEST_F(Ranking, OptionOnSignsInAtStart) {
    optIn();
    startRanking();
    EXPECT_EQ(game_.signIns, 1);
    EXPECT_TRUE(ranking().checkLogin());
    // A second component does not take over.
    rankingSystem other;
    // While one instance exists, start() on another returns false and Instance() keeps its value.
    EXPECT_FALSE(other.start());
    EXPECT_EQ(rankingSystem::Instance(), &ranking());
}

TEST_F(Ranking, SignedOutRequestStartsASignInAndIsDropped) {
    optIn();
    game_.deferred = true;
    ranking().ShowLeaderboardUI();
    EXPECT_EQ(game_.signIns, 1);
    // The sign-in succeeds here, but the request that caused it is not kept for later: the screen
    // opens only at the second call below.
    game_.release();
    EXPECT_EQ(game_.leaderboardScreens, 0);
    EXPECT_TRUE(game_.scores.empty());
    ASSERT_TRUE(ranking().checkLogin());

    holdAll(GCPACK::P97, 3);  // 103 cards, 309 copies
    gmDat::otherdSet(gmDat::OTHERD_EXCHANGE + 4, 7);
    gmDat::otherdSet(gmDat::OTHERD_EXCHANGE + 5, 2);
    ranking().ShowLeaderboardUI();
    EXPECT_EQ(game_.leaderboardScreens, 1);
    // 103 cards held three times give 309 copies, and the two exchange counters are added up, 7 +
    // 2 = 9. Opening the screen sends these current scores too.
    EXPECT_EQ(game_.scores,
              (Scores{{"local_kind", 103}, {"local_num", 309}, {"local_exchg_sss", 9}}));
    EXPECT_EQ(game_.signIns, 1);
}

TEST_F(Ranking, EveryDroppedReportTriesAgainUntilASignInSucceeds) {
    optIn();
    game_.signInOk = false;
    // The first failed sign-in does not block the next: the win count and the win10 report each
    // find the player signed out and try again.
    gmDat::mng_highlow_leaderboad(3, false);  // two reports, two attempts
    EXPECT_EQ(game_.signIns, 2);
    EXPECT_FALSE(ranking().checkLogin());
    EXPECT_TRUE(game_.scores.empty());

    game_.signInOk = true;
    // The win count is dropped but starts a sign-in that the fake answers at once, so the win10
    // report after it goes out. The total is kept apart from sending and still reaches 3 + 2 = 5.
    gmDat::mng_highlow_leaderboad(2, false);  // first report signs in, the second one is sent
    EXPECT_EQ(game_.scores, (Scores{{"local_mng_win10", 0}}));
    EXPECT_EQ(slot(gmDat::OTHERD_MNG_HL_WINCTT), 5);
}

TEST_F(Ranking, ActChgTurnsTheOptionOnAndAnswers) {
    std::vector<bool> answers;
    game_.signInOk = false;
    ranking().actChg([&](bool ok) { answers.push_back(ok); });
    // The option stays on although the sign-in failed, so later reports and starts can try again.
    EXPECT_EQ(slot(gmDat::OTHERD_OPT_GAMECENTER), 1);
    game_.signInOk = true;
    ranking().actChg([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(ranking().checkLogin());
    // Already signed in, AuthIfNeeded returns false and asks for nothing: the two sign-ins counted
    // below are those of the actChg calls.
    EXPECT_FALSE(ranking().AuthIfNeeded());
    EXPECT_EQ(game_.signIns, 2);
}

// The held answer comes after its component was destroyed. It must still reach the caller's
// callback, without using the component that is gone.
TEST_F(Ranking, AnswerAfterTheComponentIsGone) {
    game_.deferred = true;
    bool answered = false;
    ranking().Auth([&](bool ok) { answered = ok; });
    ranking_.reset();
    EXPECT_EQ(rankingSystem::Instance(), nullptr);
    game_.release();
    EXPECT_TRUE(answered);
    gmDat::leaderboardSend(1, 1);  // no instance: nothing to send through
    EXPECT_TRUE(game_.scores.empty());
}

TEST_F(Ranking, ScoresSent) {
    ranking().actChg({});
    holdAll(GCPACK::P83, 1);
    struct Case {
        const char* what;
        int kind, num, ex4, ex5;
        Scores want;
    };
    // A kind and num of -1 stand for the current statistics, here 120 cards held once each; other
    // values are sent as given. The exchange sum is kept between 0 and 99999999, so twice 99999999
    // is capped. The lowest int plus -5 would overflow in int arithmetic and has to come out as 0.
    const Case cases[] = {
        {"current statistics",
         -1,
         -1,
         1,
         1,
         {{"local_kind", 120}, {"local_num", 120}, {"local_exchg_sss", 2}}},
        {"values as given",
         5,
         77,
         0,
         3,
         {{"local_kind", 5}, {"local_num", 77}, {"local_exchg_sss", 3}}},
        {"exchange capped",
         0,
         0,
         99999999,
         99999999,
         {{"local_kind", 0}, {"local_num", 0}, {"local_exchg_sss", 99999999}}},
        {"damaged exchange counters",
         1,
         1,
         -2147483647 - 1,
         -5,
         {{"local_kind", 1}, {"local_num", 1}, {"local_exchg_sss", 0}}},
    };
    for (const Case& c : cases) {
        game_.scores.clear();
        gmDat::otherdSet(gmDat::OTHERD_EXCHANGE + 4, c.ex4);
        gmDat::otherdSet(gmDat::OTHERD_EXCHANGE + 5, c.ex5);
        gmDat::leaderboardSend(c.kind, c.num);
        EXPECT_EQ(game_.scores, c.want) << c.what;
    }
}

// Each call adds its wins to the total and, when the flag is true, one to the win10 count, then
// reports both: 3 and 0, then 13 and 1.
TEST_F(Ranking, HighLowTotals) {
    ranking().actChg({});
    gmDat::mng_highlow_leaderboad(3, false);
    gmDat::mng_highlow_leaderboad(10, true);
    EXPECT_EQ(game_.scores, (Scores{{"local_mng_win_count", 3},
                                    {"local_mng_win10", 0},
                                    {"local_mng_win_count", 13},
                                    {"local_mng_win10", 1}}));
    // Just below the cap: 99999998 + 10 would be 100000008 and stops at 99999999, and a counter
    // already at the cap stays there.
    gmDat::otherdSet(gmDat::OTHERD_MNG_HL_WINCTT, 99999998);
    gmDat::otherdSet(gmDat::OTHERD_MNG_HL_WIN10, 99999999);
    gmDat::mng_highlow_leaderboad(10, true);
    EXPECT_EQ(slot(gmDat::OTHERD_MNG_HL_WINCTT), 99999999);
    EXPECT_EQ(slot(gmDat::OTHERD_MNG_HL_WIN10), 99999999);
}

// The settings are replaced after SetUp has started the component and must still take effect. The
// boards left unset keep their local ids.
TEST_F(Ranking, BoardIdsComeFromTheSettings) {
    Settings s;
    s.leaderboards.kind = "CgkIboardKind00001";
    s.leaderboards.mng_win10 = "CgkIboardWin100001";
    setSettings(s);
    ranking().actChg({});
    gmDat::leaderboardSend(4, 5);
    gmDat::mng_highlow_leaderboad(1, false);
    EXPECT_EQ(game_.scores, (Scores{{"CgkIboardKind00001", 4},
                                    {"local_num", 5},
                                    {"local_exchg_sss", 0},
                                    {"local_mng_win_count", 1},
                                    {"CgkIboardWin100001", 0}}));
    EXPECT_EQ(rankData::RANKING_KEY_DICT(RT(17)), "CgkIboardKind00001");
}

}  // namespace
}  // namespace velandra::testing
