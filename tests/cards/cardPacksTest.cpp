// Packs: prices and the unlock chain.
#include <vector>

#include "CardsFixture.h"
#include "state/ReportSink.h"

namespace velandra::testing {
namespace {

// Checks pack prices and the conditions that open each pack. Tests set up a collection with
// mycnumSet or holdAll, read the completion through percent, and then ask packOpen_Chk about one
// pack or packOpen_AllChk for the next one that is ready. Neither question opens anything: only
// packOpen_flgset stores the flag that packOpen_Now reads. The members and lowerTo helpers place a
// pack exactly at a threshold or one card below it.
class CardPackOpen : public CardsTest {
protected:
    // Completion is in whole percent, rounded down: 59 of 120 cards give 49.
    static int percent(GCPACK p) { return cardInfo::cdataGet(p, KINDINFO::PACK_PERCENT); }
    // The list comes out in ascending order, which lowerTo and the tests rely on when they index
    // into it.
    static std::vector<int> members(GCPACK p) {
        std::vector<int> list;
        for (int n = 1; n <= cardInfo::ALLCARD_MAX; ++n)
            if (cardInfo::packChkNum(p, n)) list.push_back(n);
        return list;
    }
    // With every member of p held, drops the largest ones until exactly one card is missing
    // from `target` percent.
    static void lowerTo(GCPACK p, int target) {
        const std::vector<int> list = members(p);
        const int m = int(list.size());
        // Rounds the needed number of cards up and takes one off. For P83 with 120 cards and a
        // target of 50, (6000 + 99) / 100 = 60, so 59 stay and the pack shows 49 percent.
        const int keep = (target * m + 99) / 100 - 1;  // most cards that stay below target
        for (int i = keep; i < m; ++i)
            cardInfo::mycnumSet(list[i], 0);
    }
};

TEST_F(CardPackOpen, Prices) {
    // Listed by pack code, from P83 at 0 to P1 at 18. Codes outside that range get the default
    // price of 100.
    const int prices[] = {183, 159, 207, 173, 137, 206, 231, 308, 309, 243,
                          304, 219, 305, 311, 313, 297, 502, 503, 501};
    for (int p = 0; p < int(GCPACK::MAX); ++p)
        EXPECT_EQ(cardInfo::packBuyMoney(GCPACK(p)), prices[p]) << "pack " << p;
    for (GCPACK other : {GCPACK::NO, GCPACK::MAX, GCPACK::FAVORITE, GCPACK(99999)})
        EXPECT_EQ(cardInfo::packBuyMoney(other), 100);
}

TEST_F(CardPackOpen, NewGameChain) {
    struct Recorder final : ReportSink {
        std::vector<int> starts;
        void reportScore(RankingKind, int64_t) override {}
        void levelStart(int level, const ReportParams&) override { starts.push_back(level); }
        void levelComplete(int, const ReportParams&) override {}
        void customEvent(const std::string&, const ReportParams&) override {}
    } recorder;
    EXPECT_EQ(cardInfo::packOpen_AllChk(), GCPACK::P83);
    // Being ready is not being open: P83 is offered straight away, yet stays closed until its flag
    // is set.
    EXPECT_FALSE(cardInfo::packOpen_Now(GCPACK::P83));
    // Cleared first, so that the later check proves the unlock itself asked for a save.
    gmDat::next_save_flg = false;
    setReportSink(&recorder);
    cardInfo::packOpen_flgset(GCPACK::P83);
    // END is not a pack that can be opened, so this call must not add a second level start.
    cardInfo::packOpen_flgset(GCPACK::END);
    setReportSink(nullptr);
    EXPECT_EQ(recorder.starts, (std::vector<int>{0})) << "an unlock is a level start, once";
    EXPECT_TRUE(gmDat::next_save_flg);
    EXPECT_TRUE(cardInfo::packOpen_Now(GCPACK::P83));
    EXPECT_EQ(cardInfo::packOpen_AllChk(), GCPACK::NO);

    const std::vector<int> p83 = members(GCPACK::P83);
    // 59 of the 120 cards are 49 percent, one short of what P59 needs; the sixtieth card makes it
    // exactly 50.
    for (int i = 0; i < 59; ++i)
        cardInfo::mycnumSet(p83[i], 1);
    EXPECT_EQ(percent(GCPACK::P83), 49);
    EXPECT_EQ(cardInfo::packOpen_AllChk(), GCPACK::NO);
    cardInfo::mycnumSet(p83[59], 1);
    EXPECT_EQ(percent(GCPACK::P83), 50);
    EXPECT_EQ(cardInfo::packOpen_AllChk(), GCPACK::P59);

    // Only the first closed pack is ever looked at.
    for (int p = 0; p < int(GCPACK::MAX); ++p)
        cardInfo::packOpen_flgset(GCPACK(p));
    EXPECT_EQ(cardInfo::packOpen_AllChk(), GCPACK::NO);
    // Closing P2 again makes it the only closed pack, so the answer depends on its four conditions
    // alone.
    gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(GCPACK::P2), 0);
    EXPECT_EQ(cardInfo::packOpen_AllChk(), GCPACK::NO);  // P97 and the rest are far from 80 %
    holdAll(GCPACK::MAX, 1);
    EXPECT_EQ(cardInfo::packOpen_AllChk(), GCPACK::P2);
}

TEST_F(CardPackOpen, RestoredSaveLooksAtTheFirstClosedPackOnly) {
    // Opens two later packs while P83 is still closed, a state the normal chain does not produce.
    // P83 must still be offered first.
    cardInfo::packOpen_flgset(GCPACK::P59);
    cardInfo::packOpen_flgset(GCPACK::P7);
    EXPECT_EQ(cardInfo::packOpen_AllChk(), GCPACK::P83);
    cardInfo::packOpen_flgset(GCPACK::P83);
    EXPECT_EQ(cardInfo::packOpen_AllChk(), GCPACK::NO);  // P73 needs P7 at 20 %
    holdAll(GCPACK::P7, 1);
    EXPECT_EQ(cardInfo::packOpen_AllChk(), GCPACK::P73);
}

// Each condition holds at its threshold exactly and fails one card below it.
TEST_F(CardPackOpen, Conditions) {
    struct Cond {
        GCPACK pack;
        int percent;
    };
    // A pack opens only when all its conditions hold, so each is lowered in turn while the others
    // stay fulfilled.
    const struct {
        GCPACK pack;
        std::vector<Cond> conds;
    } rules[] = {
        {GCPACK::P59, {{GCPACK::P83, 50}}},
        {GCPACK::P7, {{GCPACK::P83, 60}, {GCPACK::P59, 60}}},
        {GCPACK::P73, {{GCPACK::P7, 20}}},
        {GCPACK::P37, {{GCPACK::P73, 60}}},
        {GCPACK::P6, {{GCPACK::P73, 70}, {GCPACK::P37, 70}, {GCPACK::P7, 30}}},
        {GCPACK::P31, {{GCPACK::P6, 30}}},
        {GCPACK::P8, {{GCPACK::P31, 70}}},
        {GCPACK::P9, {{GCPACK::P6, 40}, {GCPACK::P7, 40}, {GCPACK::P8, 40}}},
        {GCPACK::P43, {{GCPACK::P9, 50}}},
        {GCPACK::P4, {{GCPACK::P43, 80}, {GCPACK::P9, 60}}},
        {GCPACK::P19, {{GCPACK::P4, 50}}},
        {GCPACK::P5, {{GCPACK::P19, 80}}},
        {GCPACK::P11, {{GCPACK::P5, 50}}},
        {GCPACK::P13, {{GCPACK::P11, 70}}},
        {GCPACK::P97, {{GCPACK::P13, 70}}},
        {GCPACK::P2, {{GCPACK::P97, 80}, {GCPACK::P4, 80}, {GCPACK::P6, 80}, {GCPACK::P8, 80}}},
        {GCPACK::PRIME, {{GCPACK::P2, 80}, {GCPACK::P5, 80}, {GCPACK::P7, 80}, {GCPACK::P9, 80}}},
        {GCPACK::P1, {{GCPACK::PRIME, 90}}},
    };
    EXPECT_TRUE(cardInfo::packOpen_Chk(GCPACK::P83));
    for (const auto& rule : rules) {
        const int code = int(rule.pack);
        holdAll(GCPACK::MAX, 0);
        EXPECT_FALSE(cardInfo::packOpen_Chk(rule.pack)) << "pack " << code;
        for (const Cond& c : rule.conds) {
            // Starts again from a full collection, so the cards dropped for the previous condition
            // are back.
            holdAll(GCPACK::MAX, 1);
            lowerTo(c.pack, c.percent);
            ASSERT_EQ(percent(c.pack), c.percent - 1) << "pack " << code;
            // One card back puts the completion on the threshold.
            cardInfo::mycnumSet(
                members(c.pack)[(c.percent * int(members(c.pack).size()) + 99) / 100 - 1], 1);
            // The restored card is the first one lowerTo dropped. P97 has 103 cards: 82 give 79
            // percent and 83 give 80.
            ASSERT_EQ(percent(c.pack), c.percent) << "pack " << code;
            // Packs can share cards, so lowering one may lower another. This makes sure the other
            // conditions still hold, so that the refusal below can only come from c.pack.
            for (const Cond& other : rule.conds)
                ASSERT_GE(percent(other.pack), other.percent) << "pack " << code;
            EXPECT_TRUE(cardInfo::packOpen_Chk(rule.pack)) << "pack " << code;
            cardInfo::mycnumSet(members(c.pack).back(), 0);
            // Takes the restored card away again, which puts the pack back to one card below its
            // threshold.
            lowerTo(c.pack, c.percent);
            EXPECT_FALSE(cardInfo::packOpen_Chk(rule.pack))
                << "pack " << code << " with pack " << int(c.pack) << " below " << c.percent;
        }
    }
    for (GCPACK other : {GCPACK::NO, GCPACK::MAX, GCPACK::FAVORITE, GCPACK(1234)})
        EXPECT_FALSE(cardInfo::packOpen_Chk(other));
}

TEST_F(CardPackOpen, UnlockFlagsAndFavourites) {
    // The favourites pack has no unlock step here: it opens as soon as one card is marked as a
    // favourite.
    EXPECT_FALSE(cardInfo::packOpen_Now(GCPACK::FAVORITE));
    cardInfo::favCard_Set(123, true);
    EXPECT_TRUE(cardInfo::packOpen_Now(GCPACK::FAVORITE));
    // Codes outside the pack range, negative ones included, must be ignored by packOpen_flgset and
    // still read as closed.
    for (GCPACK bad : {GCPACK::NO, GCPACK::MAX, GCPACK::END, GCPACK(-3000), GCPACK(3000)}) {
        cardInfo::packOpen_flgset(bad);
        EXPECT_FALSE(cardInfo::packOpen_Now(bad)) << int(bad);
    }
    // A stored flag of any positive value means open; zero or below closed.
    gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + 3, 77);
    // Flags are stored by pack code, so offset 3 is P73 and offset 4 is P37.
    gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + 4, -77);
    EXPECT_TRUE(cardInfo::packOpen_Now(GCPACK::P73));
    EXPECT_FALSE(cardInfo::packOpen_Now(GCPACK::P37));
}

}  // namespace
}  // namespace velandra::testing
