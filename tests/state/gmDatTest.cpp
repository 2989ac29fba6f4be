// Game-state rules: first run, migration, gauge capacity and accrual, the video offer, money,
// volumes, effects, and saves holding values no rule would write.
#include <climits>
#include <utility>
#include <vector>

#include "StateFixture.h"
#include "cards/achieveDat.h"
#include "cards/cardInfo.h"

namespace velandra::testing {
namespace {

using G = gmDat;

// The game state lives in statics over the fixture's store, clock and sink, so tests that depend
// on saved slots call gmDat::init() first to load them. Calling it again on the same store stands
// for the next start of the game, which is how the tests tell work done once from work done at
// each start.
class GmDatTest : public StateTest {};

TEST_F(GmDatTest, FirstRunDefaults) {
    // The store has no first-run marker yet, so this call takes the first-run path and fills in
    // the defaults checked below.
    gmDat::init();
    EXPECT_EQ(G::moneyGet(), 3001);
    EXPECT_EQ(slot(G::OTHERD_STORM_NOW), 0);
    EXPECT_EQ(slot(G::OTHERD_STORM_MAX), 73000);
    EXPECT_EQ(slot(G::OTHERD_SE), 5);
    EXPECT_EQ(slot(G::OTHERD_BGM), 5);
    EXPECT_FALSE(G::optGet_ResultSkip());
    EXPECT_EQ(slot(G::OTHERD_REWARDFLG), 1);
    EXPECT_EQ(slot(G::OTHERD_VERSION), 1);
    EXPECT_EQ(slot(G::OTHERD_OUTDATA), 0);
    EXPECT_FALSE(G::out_data_flg);
    EXPECT_EQ(store_.getInt("other_data499"), 3001) << "defaults go through to the store";
    EXPECT_GE(store_.flushes, 1);
    EXPECT_EQ(G::get_pack_no, int(cardInfo::GCPACK::P83));
    EXPECT_EQ(G::list_sele_pack, int(cardInfo::GCPACK::MAX));
}

TEST_F(GmDatTest, LanguageFollowsTheDeviceAtEveryStart) {
    // The second pass starts from a save that already exists, so the language must come from the
    // device again and not from what the first start left.
    for (bool jp : {false, true}) {
        gmDat::setDeviceLangJp(jp);
        gmDat::init();
        EXPECT_EQ(G::langJp(), jp);
    }
}

TEST_F(GmDatTest, OldSaveBelowTheBoundGetsTheBonusOnce) {
    // storeSave writes the first-run marker but no version, which makes this an old save that
    // init() has to migrate.
    storeSave({{G::OTHERD_MY_MONEY, 500}, {G::OTHERD_USE_MONEY, 20000}, {G::OTHERD_GET_STONE, 10}});
    gmDat::init();
    EXPECT_EQ(G::moneyGet(), 500 + 10007);
    EXPECT_EQ(slot(G::OTHERD_VERSION), 1);
    EXPECT_FALSE(G::out_data_flg);
    // The version slot now holds 1, so this start adds nothing. A repeated bonus would give 500 +
    // 2 * 10007 = 20514.
    gmDat::init();
    EXPECT_EQ(G::moneyGet(), 500 + 10007);
}

TEST_F(GmDatTest, OldSaveAtOrAboveTheBoundIsResetInPartOnce) {
    // The limit rises with what the player collected, here three stones and two storms. Money held
    // and money spent are added before the comparison: bound - 100 plus 100 lands exactly on the
    // bound, which already counts as too much.
    const int bound = G::MIGRATE_ALLOWANCE + 3 * G::MIGRATE_PER_STONE + 2 * G::MIGRATE_PER_STORM;
    storeSave({{G::OTHERD_MY_MONEY, bound - 100},
               {G::OTHERD_USE_MONEY, 100},
               {G::OTHERD_GET_STONE, 3},
               {G::OTHERD_GET_STORM, 2},
               {G::OTHERD_STORM_MAX, 80000},
               {G::OTHERD_STORM_NOW, 1234}});
    // Loads the slots and sets their number without running the migration, so cards and favourites
    // can be written into the old save before gmDat::init() sees it.
    libSave::dataInit(G::OTHERD_MAX, G::TIME_DAT_MAX);
    for (int n : {0, 1, 50, 99, 100, 9999})
        cardInfo::mycnumSet(n, 4);
    for (int n : {7, 99, 100})
        cardInfo::favCard_Set(n, true);
    libSave::simpleDataSave();

    gmDat::init();
    EXPECT_EQ(G::moneyGet(), 0);
    EXPECT_EQ(slot(G::OTHERD_STORM_NOW), 0);
    // The partial reset clears the card counts sampled from 1 to 99, while 0, 100 and 9999 just
    // outside or far from that range keep their four copies.
    for (int n : {1, 50, 99})
        EXPECT_EQ(cardInfo::mycnumGet(n), 0) << n;
    for (int n : {0, 100, 9999})
        EXPECT_EQ(cardInfo::mycnumGet(n), 4) << n;
    EXPECT_FALSE(cardInfo::favCard_Flg(7));
    EXPECT_FALSE(cardInfo::favCard_Flg(99));
    EXPECT_TRUE(cardInfo::favCard_Flg(100));
    EXPECT_EQ(slot(G::OTHERD_FAVCARD), 100) << "the remaining favourite moves to the front";
    EXPECT_EQ(slot(G::OTHERD_OUTDATA), 1);
    EXPECT_TRUE(G::out_data_flg);

    // Progress made after the reset shows whether it runs twice: another pass would wipe both the
    // 50 money and the two copies of card 5.
    cardInfo::mycnumSet(5, 2);
    G::moneyPush(50, true);
    gmDat::init();  // the next start: the test does not run again
    EXPECT_FALSE(G::out_data_flg);
    EXPECT_EQ(G::moneyGet(), 50);
    EXPECT_EQ(cardInfo::mycnumGet(5), 2);
}

// The store writes its file only at a flush. A process killed right after the start (before any
// screen change flushed) must find the same save at the next start, not a half-made one.
TEST_F(GmDatTest, FirstRunAndMigrationReachDiskAtStart) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> before;  // flushed by an earlier release; empty: none
        int money;
        bool notice;
    };
    const Case cases[] = {
        {"first run", {}, 3001, false},
        {"old save given the bonus", {{G::OTHERD_MY_MONEY, 500}}, 500 + 10007, false},
        {"old save reset", {{G::OTHERD_MY_MONEY, G::MIGRATE_ALLOWANCE}}, 0, true},
    };
    for (const Case& c : cases) {
        PrefMap disk;
        if (!c.before.empty()) {
            DiskStore old(disk);
            // storeSave writes to the fixture's own store, so the marker and slots are put on this
            // disk by hand. Without the marker the save would be taken for a first run.
            old.setInt(libSave::KEY_DATA_INIT, 1);
            for (const auto& [ono, v] : c.before)
                old.setInt(libSave::otherKey(ono), v);
            ASSERT_TRUE(old.flush());
        }
        {
            // Nothing in this block flushes, so whatever the next store finds on the disk was put
            // there by init() itself.
            DiskStore killed(disk);
            libSave::setStore(&killed);
            gmDat::init();
            EXPECT_EQ(G::moneyGet(), c.money) << c.what;
            EXPECT_EQ(G::out_data_flg, c.notice) << c.what;
            // The fixture's store goes back in before the local one is destroyed, so libSave is
            // not left pointing at a dead object.
            libSave::setStore(&store_);
        }
        DiskStore next(disk);
        libSave::setStore(&next);
        gmDat::init();
        EXPECT_EQ(G::moneyGet(), c.money) << c.what << ": the next start";
        EXPECT_FALSE(G::out_data_flg) << c.what << ": the notice shows once";
        EXPECT_EQ(slot(G::OTHERD_VERSION), 1) << c.what;
        // The slot keeps the record that a reset happened, while out_data_flg is raised only in
        // the start that did it. That is why the slot is 1 here although the flag is false.
        EXPECT_EQ(slot(G::OTHERD_OUTDATA), c.notice ? 1 : 0) << c.what;
        if (c.before.empty()) {
            EXPECT_EQ(slot(G::OTHERD_SE), 5);
            EXPECT_EQ(slot(G::OTHERD_BGM), 5);
            EXPECT_EQ(slot(G::OTHERD_REWARDFLG), 1);
            EXPECT_EQ(slot(G::OTHERD_STORM_MAX), 73000);
        }
        libSave::setStore(&store_);
    }
}

TEST_F(GmDatTest, CapacityFollowsCardsAndAchievements) {
    struct Case {
        int kinds, points, cap;
    };
    // Capacity is 73000 plus kinds plus points, held between 73000 and 90000. So 5000 and 100 give
    // 78100, 9999 and 7001 reach 90000 exactly, and negative counts add nothing. The INT_MAX pair
    // must reach the top too, so the sum may not wrap round.
    for (const Case& c :
         {Case{0, 0, 73000}, Case{9999, 7001, 90000}, Case{5000, 100, 78100},
          Case{20000, 20000, 90000}, Case{-5, -5, 73000}, Case{INT_MAX, INT_MAX, 90000}})
        EXPECT_EQ(G::stormMaxFor(c.kinds, c.points), c.cap) << c.kinds << "/" << c.points;

    gmDat::init();
    // Nine copies of a card still count as one kind, so a full collection without achievements
    // gives 73000 + 9999 = 82999, not nine times as much.
    for (int n = 1; n <= cardInfo::ALLCARD_MAX; ++n)
        cardInfo::mycnumSet(n, 9);
    G::stormMaxUpd();
    EXPECT_EQ(slot(G::OTHERD_STORM_MAX), 70000 + 3000 + 9999);
    // Clearing all achievements must supply at least the 7001 points between 82999 and the 90000
    // ceiling.
    for (int a = 0; a < achieveDat::AC_LNUM_MAX; ++a)
        achieveDat::myacSet(a, achieveDat::AC_CLEAR_F_END);
    G::stormMaxUpd();
    EXPECT_EQ(slot(G::OTHERD_STORM_MAX), 90000);
}

TEST_F(GmDatTest, OfflineAccrual) {
    struct Case {
        const char* what;
        int now, cap;
        int64_t away;
        int expect;
    };
    // The gauge gains 4 points per whole second: 10.9 s counts as 10 s and gives 40. The gain is
    // added before the result is brought into range, so -50 plus 40 is -10 and ends at 0, not 40.
    // The century is over three billion seconds, more than an int holds, and must still come out
    // as a full gauge.
    const Case cases[] = {
        {"10.9 s gives 40 points", 0, 73000, 109 * kTicksPerSecond / 10, 40},
        {"a fraction of a second gives nothing", 7, 73000, kTicksPerSecond - 1, 7},
        {"clock set back", 100, 73000, -3600 * kTicksPerSecond, 100},
        {"a century at most fills the gauge", 5, 73000, 100LL * 365 * 86400 * kTicksPerSecond,
         73000},
        {"a full gauge stays full", 73000, 73000, 60 * kTicksPerSecond, 73000},
        {"content above a shrunk capacity is trimmed", 80000, 73000, 0, 73000},
        {"negative content is lifted", -50, 73000, 10 * kTicksPerSecond, 0},
    };
    for (const Case& c : cases) {
        // Earlier cases moved the clock. Putting it back before init() makes the stamp equal to
        // now, so c.away alone is the time that passes.
        clock_.set(kStartTicks);
        gmDat::init();
        gmDat::otherdSet(G::OTHERD_STORM_NOW, c.now);
        gmDat::otherdSet(G::OTHERD_STORM_MAX, c.cap);
        clock_.advance(c.away);
        G::stoneTimeUpd();
        EXPECT_EQ(slot(G::OTHERD_STORM_NOW), c.expect) << c.what;
        // The stamp moves even when nothing was gained, so a fraction of a second is dropped
        // instead of carried over, and a clock set back does not block later gains.
        EXPECT_EQ(libSave::timeSpanGet(G::T_SPAN_STONE), 0) << c.what << ": the stamp moves to now";
    }
}

TEST_F(GmDatTest, StoneStampReachesTheStoreOnlyThroughStoneTimeSave) {
    gmDat::init();
    const std::string before = store_.getString("time_data0");
    clock_.advance(30 * kTicksPerSecond);
    G::stoneTimeUpd();
    // The update happens at 30 s and the save at 40 s. The text stored must be the 30 s stamp,
    // because saving writes the stamp held in memory and does not take a new one; otherwise the 10
    // s in between would earn nothing after a restart.
    const UtcTicks updatedAt = clock_.nowUtc();
    EXPECT_EQ(store_.getString("time_data0"), before);
    clock_.advance(10 * kTicksPerSecond);
    G::next_save_flg = false;
    G::stoneTimeSave();
    EXPECT_TRUE(G::next_save_flg);
    EXPECT_EQ(store_.getString("time_data0"), libSave::timeToText(updatedAt));
}

TEST_F(GmDatTest, VideoOfferReturnsOnlyAfterAnHourBetweenVisits) {
    gmDat::init();
    G::rewardPush();
    EXPECT_EQ(slot(G::OTHERD_REWARDFLG), 0);
    // The three gaps add up to 150 minutes, yet the offer stays away: every visit stores a new
    // stamp, so the hour is measured from the last visit and not from the moment the offer was
    // used.
    for (int visit = 0; visit < 3; ++visit) {
        clock_.advance(50 * 60 * kTicksPerSecond);
        G::next_save_flg = false;
        G::rewardTimeUpd();
        EXPECT_EQ(slot(G::OTHERD_REWARDFLG), 0) << "visit " << visit;
        EXPECT_TRUE(G::next_save_flg);
        EXPECT_EQ(store_.getString("time_data1"), libSave::timeToText(clock_.nowUtc()));
    }
    // Exactly sixty minutes is enough, so the limit itself counts as an hour.
    clock_.advance(60 * 60 * kTicksPerSecond);
    G::rewardTimeUpd();
    EXPECT_EQ(slot(G::OTHERD_REWARDFLG), 1);
}

TEST_F(GmDatTest, MoneyIsClampedAndTheCounterFollowsOnRequest) {
    gmDat::init();
    // Clears any request still pending, so the false result further down depends only on the
    // second argument of moneyPush.
    G::pmoneyChk();
    // 3001 - 5000 would be negative and stops at 0. With false the displayed counter is not asked
    // to follow, so it stays at 3001.
    G::moneyPush(-5000, false);
    EXPECT_EQ(G::moneyGet(), 0);
    EXPECT_FALSE(G::pmoneyChk());
    EXPECT_EQ(G::pmoneyPtNow(), 3001);
    G::moneyPush(INT_MAX, true);
    EXPECT_EQ(G::moneyGet(), 99999999);
    // A true result brings the counter to the real amount and uses up the request, which is why
    // the next call returns false.
    EXPECT_TRUE(G::pmoneyChk());
    EXPECT_EQ(G::pmoneyPtNow(), 99999999);
    EXPECT_FALSE(G::pmoneyChk());
    G::pmoneyPtChg(-200000000);
    EXPECT_EQ(G::pmoneyPtNow(), 0);
    // The counter has its own range: it stops at 0 below but goes up to INT_MAX, not to the
    // 99999999 limit of the money itself. The second push checks that the addition saturates.
    G::pmoneyPtChg(INT_MAX);
    G::pmoneyPtChg(INT_MAX);
    EXPECT_EQ(G::pmoneyPtNow(), INT_MAX);
    G::pmoneyStart();
    EXPECT_TRUE(G::pmoneyChk());

    G::otherdSet(G::OTHERD_GET_STONE, INT_MAX);
    G::otherdChg(G::OTHERD_GET_STONE, 1, INT_MAX, 0);
    EXPECT_EQ(slot(G::OTHERD_GET_STONE), INT_MAX) << "no wrap-around";
}

TEST_F(GmDatTest, VolumeStepsClampAndReachTheSoundPlayer) {
    struct Case {
        const char* what;
        int start;
        bool se;
        int chg, step;
        float fraction;
    };
    // Volume has steps 0 to 5 and the player gets step / 5, so step 4 is sent as 0.8. The change
    // is applied to the stored value before clamping: -4 + 1 is -3 and ends at 0, whereas clamping
    // first would give 1.
    const Case cases[] = {
        {"effects up at 5", 5, true, 1, 5, 1.0f},
        {"effects down", 5, true, -1, 4, 0.8f},
        {"music down at 0", 0, false, -1, 0, 0.0f},
        {"music up", 2, false, 1, 3, 0.6f},
        {"stored beyond the top", 9, true, 1, 5, 1.0f},
        {"stored below zero", -4, false, 1, 0, 0.0f},
    };
    for (const Case& c : cases) {
        gmDat::init();
        // Drops whatever init() sent to the sink, so the size check below counts only the call
        // made by the volume change.
        sink_.volumes.clear();
        G::otherdSet(c.se ? G::OTHERD_SE : G::OTHERD_BGM, c.start);
        c.se ? G::volSeChg(c.chg) : G::volBgmChg(c.chg);
        EXPECT_EQ(slot(c.se ? G::OTHERD_SE : G::OTHERD_BGM), c.step) << c.what;
        ASSERT_EQ(sink_.volumes.size(), 1u) << c.what;
        EXPECT_FLOAT_EQ(c.se ? sink_.volumes[0].second : sink_.volumes[0].first, c.fraction)
            << c.what;
        EXPECT_EQ(c.se ? G::volSeMax() : G::volBgmMax(), c.step == 5) << c.what;
        EXPECT_EQ(c.se ? G::volSeMin() : G::volBgmMin(), c.step == 0) << c.what;
    }
    // Values written behind the rules' back still reach the player as fractions 0-1.
    G::otherdSet(G::OTHERD_SE, 1000);
    G::otherdSet(G::OTHERD_BGM, -1000);
    // No step is taken here, so the fractions themselves must be limited: 1000 is sent as 1.0 and
    // -1000 as 0.0.
    G::soundVolumeChg();
    EXPECT_EQ(sink_.volumes.back(), std::make_pair(0.0f, 1.0f));
}

TEST_F(GmDatTest, ResultSkipToggles) {
    gmDat::init();
    struct Case {
        int stored;
        bool on;
        int after;
    };
    // Only a stored 1 reads as on. Toggling turns 0 into 1 and the other sampled values into 0, so
    // 7 reads as off both before and after its first toggle.
    for (const Case& c :
         {Case{0, false, 1}, Case{1, true, 0}, Case{7, false, 0}, Case{-1, false, 0}}) {
        G::otherdSet(G::OTHERD_OPT_CRESULT, c.stored);
        EXPECT_EQ(G::optGet_ResultSkip(), c.on) << c.stored;
        G::optChg_ResultSkip();
        EXPECT_EQ(slot(G::OTHERD_OPT_CRESULT), c.after) << c.stored;
    }
}

TEST_F(GmDatTest, EffectsPlayTheirClips) {
    // These offsets serve the random effects below. Clip names count from 1, so 0 and 4 choose
    // i_touch1 and i_touch5, then 0 and 2 choose i_make1 and i_make3.
    QueueRng rng({0, 4, 0, 2});
    libGame::setRng(&rng);
    const std::pair<GMSE, const char*> fixed[] = {
        {GMSE::m_okn, "m_okn"},
        {GMSE::m_stormtouch, "m_stormtouch"},
        {GMSE::i_time, "i_time"},
        {GMSE::achieve_touch, "achieve_touch"},
        {GMSE::pack_6secret, "pack_6secret"},
        {GMSE::pack_open4, "pack_open4"},
        {GMSE::mng_congra, "mini_congratulations"},
    };
    // These effects have one clip each and must not draw a number, or they would use up the queue
    // and add entries to rng.asked.
    for (const auto& [se, clip] : fixed) {
        sink_.se.clear();
        G::sePush(se);
        ASSERT_EQ(sink_.se.size(), 1u) << clip;
        EXPECT_EQ(sink_.se[0], std::make_pair(std::string(clip), 0.0f));
    }
    sink_.se.clear();
    G::sePush(GMSE::i_touch);
    G::sePush(GMSE::i_touch);
    G::sePush(GMSE::i_make);
    G::sePush(GMSE::i_make);
    // 22 and -1 match no effect, so they play nothing and draw nothing: the sink stays at four
    // entries.
    G::sePush(static_cast<GMSE>(22));
    G::sePush(static_cast<GMSE>(-1));
    ASSERT_EQ(sink_.se.size(), 4u);
    EXPECT_EQ(sink_.se[0].first, "i_touch1");
    EXPECT_EQ(sink_.se[1].first, "i_touch5");
    EXPECT_EQ(sink_.se[2].first, "i_make1");
    EXPECT_EQ(sink_.se[3].first, "i_make3");
    // The range sizes show how many clips each effect chooses from, five for i_touch and three for
    // i_make, with one draw per play.
    EXPECT_EQ(rng.asked, (std::vector<int>{5, 5, 3, 3}));

    // A generator out of its contract still picks one of the clips.
    QueueRng wild({99, -7});
    // An offset of 99 is held to the last clip and -7 to the first, so the choice cannot index
    // outside the list.
    libGame::setRng(&wild);
    G::sePush(GMSE::i_touch);
    G::sePush(GMSE::i_make);
    ASSERT_EQ(sink_.se.size(), 6u);
    EXPECT_EQ(sink_.se[4].first, "i_touch5");
    EXPECT_EQ(sink_.se[5].first, "i_make1");

    G::bgmPush(true);
    G::bgmPush(false);
    EXPECT_EQ(sink_.bgm, (std::vector<std::pair<std::string, float>>{{"bgm_menu", 3.0f},
                                                                     {"bgm_packopen", 3.0f}}));
}

TEST_F(GmDatTest, HostileSavedValuesAreBroughtIntoRangeAtStart) {
    struct Case {
        int ono, stored, expect;
    };
    const Case cases[] = {
        {G::OTHERD_SE, 99, 5},
        {G::OTHERD_SE, -3, 0},
        {G::OTHERD_BGM, INT_MIN, 0},
        {G::OTHERD_MY_MONEY, -1, 0},
        {G::OTHERD_MY_MONEY, INT_MAX, 99999999},
        {G::OTHERD_STORM_MAX, 5, 73000},
        {G::OTHERD_STORM_MAX, INT_MAX, 90000},
        {G::OTHERD_STORM_NOW, -7, 0},
        {G::OTHERD_MY_MONEY, 1234, 1234},
        {G::OTHERD_SE, 3, 3},
    };
    for (const Case& c : cases) {
        // Removes the slots of the previous case, which would otherwise still be loaded in this
        // one.
        store_.deleteAll();
        // Version 1 keeps the migration from running and changing the money. The tested slot comes
        // last in the list, so it replaces the 80000 when the case is about the capacity itself.
        storeSave({{G::OTHERD_VERSION, 1}, {G::OTHERD_STORM_MAX, 80000}, {c.ono, c.stored}});
        gmDat::init();
        EXPECT_EQ(slot(c.ono), c.expect) << "slot " << c.ono << " stored " << c.stored;
        // The corrected value has to be in the store as well, not just in memory, so the bad one
        // does not come back at the next start.
        EXPECT_EQ(store_.getInt(libSave::otherKey(c.ono)), c.expect) << "slot " << c.ono;
    }
    store_.deleteAll();
    storeSave(
        {{G::OTHERD_VERSION, 1}, {G::OTHERD_STORM_MAX, 80000}, {G::OTHERD_STORM_NOW, INT_MAX}});
    gmDat::init();
    // The content is cut to this save's own capacity of 80000, not to the 90000 that any capacity
    // may reach.
    EXPECT_EQ(slot(G::OTHERD_STORM_NOW), 80000);
}

TEST_F(GmDatTest, PackedDigitsStayInRangeWhateverTheSlotHolds) {
    gmDat::init();
    // A slot packs nine decimal digits, so valid contents run from 0 to 999999999. The list covers
    // both sides of that range and INT_MIN, whose negation does not fit in an int.
    const int hostile[] = {INT_MIN, -1, -999999999, 1000000000, INT_MAX};
    for (int v : hostile) {
        for (int n : {0, 4, 8}) {
            // Restored for each digit, because digitSet below leaves a valid value in the slot and
            // the next digit would no longer meet the bad one.
            G::otherdSet(G::OTHERD_NUMSET, v);
            const int d = G::digitGet(G::OTHERD_NUMSET, n);
            EXPECT_GE(d, 0) << v;
            EXPECT_LE(d, 9) << v;
            G::digitSet(G::OTHERD_NUMSET, n, 6);
            EXPECT_EQ(G::digitGet(G::OTHERD_NUMSET, n), 6) << v;
            const int s = slot(G::OTHERD_NUMSET);
            EXPECT_TRUE(s >= 0 && s <= 999999999) << v;
        }
    }
    G::otherdSet(G::OTHERD_NUMSET + 1, 987654321);
    // Digit n lives in slot n / 9 at position n % 9, counted from the ones. Number 12 is therefore
    // position 3 of the second slot, the 4 in 987654321, and clearing it gives 987650321.
    G::digitSet(G::OTHERD_NUMSET, 9 + 3, 0);
    EXPECT_EQ(slot(G::OTHERD_NUMSET + 1), 987650321) << "only the one digit changes";
    // Number 17 is the top digit of the second slot. 15 is held to 9, since a larger value would
    // spill out of its decimal place.
    G::digitSet(G::OTHERD_NUMSET, 9 + 8, 15);
    EXPECT_EQ(G::digitGet(G::OTHERD_NUMSET, 9 + 8), 9);
    // Numbers beyond the packed range read 0 and write nothing outside the slot array.
    EXPECT_EQ(G::digitGet(G::OTHERD_NUMSET, -1), 0);
    EXPECT_EQ(G::digitGet(G::OTHERD_NUMSET, 1 << 30), 0);
    G::digitSet(G::OTHERD_NUMSET, 1 << 30, 5);
    G::digitSet(G::OTHERD_NUMSET, -9, 5);
    // This is what the last pass of the loop left: INT_MAX was treated as 0 and its top digit set
    // to 6. The two writes out of range, one of them nine digits before the first slot, did not
    // touch it.
    EXPECT_EQ(slot(G::OTHERD_NUMSET), 600000000);
}

}  // namespace
}  // namespace velandra::testing
