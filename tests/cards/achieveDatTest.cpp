// Achievements: the table, states, visibility, progress and the reach check over the collection.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "CardsFixture.h"
#include "cards/achieveDat.h"

namespace velandra::testing {
namespace {

using AD = achieveDat;

// Drives the achievement table through its full cycle: the collection and the counters in the save
// give a row's progress, acgetChk records rows that meet their target as GET, and collecting turns
// them into END. Visibility and points follow the recorded state, not the live progress, so the
// tests call acgetChk or set a state before they expect either to change. Everything lives in save
// slots that the fixture resets for each test. The small helpers list visible rows, find a row by
// id and mark rows as collected.
class Achieve : public CardsTest {
protected:
    static std::set<int> visible() {
        std::set<int> out;
        for (int i = 0; i < AD::AC_LNUM_MAX; ++i)
            if (!AD::unknownChk(i)) out.insert(i);
        return out;
    }
    static int rowOfId(int id) {
        for (int i = 0; i < AD::AC_LNUM_MAX; ++i)
            if (AD::listGet(i, AD::ACLIST_T_ID) == id) return i;
        return -1;
    }
    static void collect(std::initializer_list<int> rows) {
        for (int r : rows)
            AD::myacSet(r, AD::AC_CLEAR_F_END);
    }
};

// An id carries its category in the thousands, so 2001 belongs to category 2 and 7001 to category
// 7. Both ends of the category range are checked by that division.
TEST_F(Achieve, TableIsConsistent) {
    int points = 0;
    std::set<int> ids;
    for (int i = 0; i < AD::AC_LNUM_MAX; ++i) {
        const int id = AD::listGet(i, AD::ACLIST_T_ID);
        points += AD::listGet(i, AD::ACLIST_T_PT);
        EXPECT_TRUE(ids.insert(id).second) << "duplicate id " << id;
        EXPECT_GE(id / 1000, AD::ALLKIND) << "row " << i;
        EXPECT_LE(id / 1000, AD::SUB) << "row " << i;
        EXPECT_GT(AD::listGet(i, AD::ACLIST_T_NUM), 0) << "row " << i;
    }
    // The constant must follow the table: changing the points of one row without it fails here.
    EXPECT_EQ(points, gmDat::STORM_ACHIEVE_NUM);
    for (int i = 0; i < AD::AC_LNUM_MAX; ++i) {
        // A positive value is the id of another row, not a row number, so it has to be looked up.
        // Zero and negative values name no row and are skipped.
        const int q = AD::listGet(i, AD::ACLIST_T_QQQ);
        if (q > 0) {
            EXPECT_GE(rowOfId(q), 0) << "row " << i << " waits for unknown id " << q;
        }
    }
    // The pack rows: unlocking points are the pack's secret number, kinds run in pack order.
    for (int p = 0; p < 19; ++p) {
        // Each pack owns four consecutive rows from row 17 on, so pack p starts at 17 + 4 * p and
        // the last of the 19 packs ends at row 92. For pack 0, P83, row 17 is worth 83 points.
        const auto pack = GCPACK(p);
        EXPECT_EQ(AD::listGet(17 + 4 * p, AD::ACLIST_T_PT), cardInfo::packMasterNum(pack));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(AD::listGet(17 + 4 * p + k, AD::ACLIST_T_KIND), p);
    }
    struct Cell {
        int no, type, want;
    };
    // Besides spot checks of real rows, the last five cells pin the answers for row or column
    // numbers outside the table; row -1, for instance, gives the same id as row 0.
    const Cell cells[] = {
        {0, AD::ACLIST_T_ID, 2001},
        {16, AD::ACLIST_T_PT, 999},
        {17, AD::ACLIST_T_QQQ, -1},
        {18, AD::ACLIST_T_NUM, 30},
        {19, AD::ACLIST_T_QQQ, 4001},
        {25, AD::ACLIST_T_QQQ, 0},
        {82, AD::ACLIST_T_NUM, 80},
        {98, AD::ACLIST_T_QQQ, 2011},
        {99, AD::ACLIST_T_ID, 7001},
        {-1, AD::ACLIST_T_ID, 2001},
        {100, AD::ACLIST_T_NUM, 1000},
        {5, -1, 2},
        {5, 5, 2},
        {1000, 99, 0},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(AD::listGet(c.no, c.type), c.want) << "listGet(" << c.no << ", " << c.type << ")";
}

TEST_F(Achieve, NewGameShowsOnlyTheOpenRowsAndReachesNothing) {
    // Of the pack rows only the first of a group can be open at the start, and only for the eight
    // packs listed. P7 is pack 2, which gives row 25, whose waiting value in the table is 0.
    std::set<int> want = {0, 2, 4, 6, 8, 12, 93, 94, 95, 96, 97};
    for (GCPACK p : {GCPACK::P7, GCPACK::P6, GCPACK::P8, GCPACK::P9, GCPACK::P4, GCPACK::P5,
                     GCPACK::P11, GCPACK::P13})
        want.insert(17 + 4 * int(p));
    EXPECT_EQ(visible(), want);
    EXPECT_FALSE(AD::acgetChk());
    for (int i = 0; i < AD::AC_LNUM_MAX; ++i)
        EXPECT_EQ(AD::myacGet(i), AD::AC_CLEAR_F_NO);
    EXPECT_EQ(AD::acgetStormPoint(), 0);
}

TEST_F(Achieve, ReachingIsRecordedOnlyByTheCheck) {
    // Unlocking the pack raises the progress of row 17 to its target, but state and visibility
    // wait for the check.
    cardInfo::packOpen_flgset(GCPACK::P83);
    EXPECT_EQ(AD::acgetNownum(17), 1);
    EXPECT_EQ(AD::myacGet(17), AD::AC_CLEAR_F_NO);
    EXPECT_TRUE(AD::unknownChk(18));

    // Cleared first, so that finding it true afterwards proves the check itself asked for a save.
    gmDat::next_save_flg = false;
    EXPECT_TRUE(AD::acgetChk());
    EXPECT_EQ(AD::myacGet(17), AD::AC_CLEAR_F_GET);
    EXPECT_TRUE(gmDat::next_save_flg);
    EXPECT_FALSE(AD::unknownChk(17));
    // Row 18 appears once row 17 is recorded, although its own target is not met; row 19 still
    // waits.
    EXPECT_FALSE(AD::unknownChk(18));
    EXPECT_TRUE(AD::unknownChk(19));

    // Collected achievements are skipped and no longer make the check true.
    collect({17});
    EXPECT_FALSE(AD::acgetChk());
    EXPECT_EQ(AD::myacGet(17), AD::AC_CLEAR_F_END);
}

TEST_F(Achieve, SecretCards) {
    // Holding the card and having drawn a secret are separate facts in the save. The pack row 20 =
    // 17 + 3 reads the first, row 10 the second, so both are set.
    cardInfo::mycnumSet(83, 1);
    gmDat::otherdSet(gmDat::OTHERD_GET_RARE + cardInfo::GCRARE_SECRET, 1);
    EXPECT_TRUE(AD::unknownChk(11));
    EXPECT_TRUE(AD::unknownChk(98));
    EXPECT_TRUE(AD::acgetChk());
    EXPECT_EQ(AD::myacGet(20), AD::AC_CLEAR_F_GET);  // secret of P83
    EXPECT_EQ(AD::myacGet(10), AD::AC_CLEAR_F_GET);  // first secret drawn
    EXPECT_EQ(AD::myacGet(24), AD::AC_CLEAR_F_NO);   // secret of P59 (59) not held
    EXPECT_FALSE(AD::unknownChk(11));
    EXPECT_FALSE(AD::unknownChk(98));
}

TEST_F(Achieve, ProgressPerCategory) {
    // Holding all of P83 also gives one card of P59, number 4897. That is 1 of 169, or 0 % in
    // whole numbers, but a pack that has been started shows at least 1 %.
    holdAll(GCPACK::P83, 1);                            // 120 cards
    gmDat::otherdSet(gmDat::OTHERD_GET_RARE + 2, 29);   // super rares drawn
    gmDat::otherdSet(gmDat::OTHERD_EXCHANGE + 1, 250);  // rares exchanged
    gmDat::otherdSet(gmDat::OTHERD_GET_RARE + 0, -50);  // a damaged counter
    struct Case {
        int row, want;
    };
    const Case cases[] = {
        {12, 111},                      // 120 kinds, target 111
        {13, 120}, {16, 120}, {4, 29},  // CARDGET rarity 2, target 30
        {0, 0},                         // negative counter shows no progress
        {18, 30},                       // P83 is complete: 100 % capped at the 30 % target
        {19, 100}, {22, 1},             // P59 shares 59 * 83 = 4897: one card, shown as 1 %
        {94, 100},                      // 250 exchanged, target 100
        {17, 0},                        // P83 not unlocked
        {99, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AD::acgetNownum(c.row), c.want) << "row " << c.row;

    // Once reached, progress is the target whatever the collection says.
    AD::myacSet(16, AD::AC_CLEAR_F_GET);
    // Only 120 kinds are held here, so the 9999 can come only from the recorded state.
    EXPECT_EQ(AD::acgetNownum(16), 9999);
}

TEST_F(Achieve, ProgressOfTheBigKindRow) {
    for (int n = 1; n <= 4000; ++n)
        cardInfo::mycnumSet(n, 1);
    // Read before the check, while the row is still unreached and reports its live count.
    EXPECT_EQ(AD::acgetNownum(16), 4000);
    EXPECT_TRUE(AD::acgetChk());
    EXPECT_EQ(AD::myacGet(15), AD::AC_CLEAR_F_NO);  // 5003 needed
    EXPECT_EQ(AD::myacGet(14), AD::AC_CLEAR_F_GET);
}

TEST_F(Achieve, MakersLinksRowInEitherOrder) {
    // Neither 1 nor 2 alone is enough; 3 has both bits set. Trying each single value first shows
    // that the order of the two marks does not matter.
    for (int marks : {1, 2}) {
        gmDat::otherdSet(gmDat::OTHERD_ZANDU, marks);
        AD::acgetChk();
        EXPECT_EQ(AD::myacGet(99), AD::AC_CLEAR_F_NO) << "marks " << marks;
    }
    gmDat::otherdSet(gmDat::OTHERD_ZANDU, 3);
    EXPECT_TRUE(AD::acgetChk());
    EXPECT_EQ(AD::myacGet(99), AD::AC_CLEAR_F_GET);
}

TEST_F(Achieve, PointsCountOnlyCollectedRows) {
    // GET means reached but not yet collected, which earns nothing. The same two rows count 20
    // points once they are END.
    AD::myacSet(0, AD::AC_CLEAR_F_GET);
    AD::myacSet(12, AD::AC_CLEAR_F_GET);
    EXPECT_EQ(AD::acgetStormPoint(), 0);
    collect({0, 12});
    EXPECT_EQ(AD::acgetStormPoint(), 20);
    for (int i = 0; i < AD::AC_LNUM_MAX; ++i)
        AD::myacSet(i, AD::AC_CLEAR_F_END);
    EXPECT_EQ(AD::acgetStormPoint(), 7001);
    gmDat::stormMaxUpd();
    EXPECT_EQ(gmDat::otherdGet(gmDat::OTHERD_STORM_MAX), 73000 + 7001);
}

TEST_F(Achieve, StatesShareSlotsWithoutDisturbingNeighbours) {
    // Rows 8 and 9 sit in different slots; 9..17 share one.
    AD::myacSet(8, AD::AC_CLEAR_F_END);
    AD::myacSet(9, AD::AC_CLEAR_F_GET);
    AD::myacSet(17, AD::AC_CLEAR_F_END);
    // Nine states share a slot, one decimal digit each: row n sits in slot n / 9 at digit n % 9.
    // Row 8 as END is 2 * 10^8 in slot 0. In slot 1, row 17 gives 2 * 10^8 and row 9 as GET adds
    // 1.
    EXPECT_EQ(slot(gmDat::OTHERD_ACHIEVE + 0), 200000000);
    EXPECT_EQ(slot(gmDat::OTHERD_ACHIEVE + 1), 200000001);
    AD::myacSet(9, AD::AC_CLEAR_F_END);
    EXPECT_EQ(slot(gmDat::OTHERD_ACHIEVE + 1), 200000002);
    // Out-of-range numbers touch nothing and read as not reached.
    AD::myacSet(-1, AD::AC_CLEAR_F_END);
    AD::myacSet(100, AD::AC_CLEAR_F_END);
    // Row 100 would fall on slot 11, digit 1, so a write that slipped through would show here.
    EXPECT_EQ(slot(gmDat::OTHERD_ACHIEVE + 11), 0);
    EXPECT_EQ(slot(gmDat::OTHERD_ACHIEVE + 12), 0);
    EXPECT_EQ(AD::myacGet(-1), AD::AC_CLEAR_F_NO);
    EXPECT_EQ(AD::myacGet(100), AD::AC_CLEAR_F_NO);
}

TEST_F(Achieve, DamagedStateSlotsStayInRange) {
    // The values cover negative slots, ten-digit numbers and digits above 2, which match no state.
    // The minimum int is written as a subtraction because 2147483648 does not fit an int.
    const int values[] = {-1, -999999999, 2147483647, -2147483647 - 1, 999999999, 345678912};
    for (int v : values) {
        for (int s = 0; s < 12; ++s)
            gmDat::otherdSet(gmDat::OTHERD_ACHIEVE + s, v);
        // Runs on the damaged slots first, so the ranges below also cover whatever the check
        // writes back.
        AD::acgetChk();
        for (int i = 0; i < AD::AC_LNUM_MAX; ++i) {
            const int st = AD::myacGet(i);
            EXPECT_TRUE(st >= 0 && st <= 2) << "value " << v << " row " << i << " state " << st;
            const int now = AD::acgetNownum(i);
            EXPECT_TRUE(now >= 0 && now <= AD::listGet(i, AD::ACLIST_T_NUM)) << "row " << i;
        }
        const int pts = AD::acgetStormPoint();
        EXPECT_TRUE(pts >= 0 && pts <= 7001) << "value " << v << " points " << pts;
    }
}

// The check shares its collection scans between rows; it must still decide every row exactly as
// the row's own progress does.
TEST_F(Achieve, CheckAgreesWithEachRowsProgress) {
    // About a third of the numbers get one to nine copies. The draws come from the fixture's
    // seeded rng, so the collection is the same on each run.
    for (int n = 1; n <= cardInfo::ALLCARD_MAX; ++n)
        if (libGame::rand(3) == 0) cardInfo::mycnumSet(n, 1 + libGame::rand(9));
    for (int p = 0; p < 19; p += 2)
        gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + p, 1);
    for (int r = 0; r < 6; ++r) {
        gmDat::otherdSet(gmDat::OTHERD_GET_RARE + r, libGame::rand(6000));
        gmDat::otherdSet(gmDat::OTHERD_EXCHANGE + r, libGame::rand(1200));
    }
    // Has to be taken before the check: once a row is recorded, acgetNownum returns its target,
    // and the comparison would prove nothing.
    std::vector<bool> reached(AD::AC_LNUM_MAX);
    for (int i = 0; i < AD::AC_LNUM_MAX; ++i)
        reached[i] = AD::acgetNownum(i) >= AD::listGet(i, AD::ACLIST_T_NUM);
    AD::acgetChk();
    int got = 0;
    for (int i = 0; i < AD::AC_LNUM_MAX; ++i) {
        EXPECT_EQ(AD::myacGet(i), reached[i] ? AD::AC_CLEAR_F_GET : AD::AC_CLEAR_F_NO)
            << "row " << i;
        got += reached[i];
    }
    // Makes sure the random save is a useful sample, with rows on both sides of the decision.
    EXPECT_GT(got, 10);
    EXPECT_LT(got, 90);
}

}  // namespace
}  // namespace velandra::testing
