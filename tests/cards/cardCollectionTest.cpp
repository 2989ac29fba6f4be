// Collection: copies held in packed slots, statistics over packs, favourites, exchange, and a
// save whose slots hold hostile values.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CardsFixture.h"
#include "cards/cardDat.h"

namespace velandra::testing {
namespace {

// Exercises what the player owns: copies per card, statistics built from them, the favourites list
// and the exchange of surplus cards. All of it is kept in numbered save slots, and tests read or
// write those directly to check the packing or to plant values the rules would not write.
// Statistics are compared with expectPlainScan, which counts card by card through plainCopies, so
// a faster way of counting has a simple one to agree with.
class CardCollection : public CardsTest {};

TEST_F(CardCollection, DigitLayout) {
    cardInfo::mycnumSet(9, 3);
    // Card n takes decimal digit n % 9 of slot n / 9. Card 9 is the lowest digit of slot 1, card 8
    // the highest used digit of slot 0, hence 7 * 10^8, and card 9999 the lowest digit of slot
    // 1111.
    EXPECT_EQ(slot(gmDat::OTHERD_NUMSET + 1), 3);
    cardInfo::mycnumSet(8, 7);
    EXPECT_EQ(slot(gmDat::OTHERD_NUMSET + 0), 700000000);
    cardInfo::mycnumSet(9999, 5);
    EXPECT_EQ(slot(gmDat::OTHERD_NUMSET + 1111), 5);
    EXPECT_EQ(cardInfo::mycnumGet(9), 3);
    EXPECT_EQ(cardInfo::mycnumGet(8), 7);
    EXPECT_EQ(cardInfo::mycnumGet(9999), 5);
}

TEST_F(CardCollection, SettingOneCardKeepsItsSlotNeighbours) {
    // Cards 18 to 26 fill slot 2 completely with the counts 1 to 9. Without the clamps below, a
    // count of 42 or -4 would carry into or borrow from the digits of other cards.
    for (int n = 18; n < 27; ++n)
        cardInfo::mycnumSet(n, n - 17);
    cardInfo::mycnumSet(22, 0);
    cardInfo::mycnumSet(26, 42);  // clamped to 9
    cardInfo::mycnumSet(18, -4);  // clamped to 0
    const int expect[] = {0, 2, 3, 4, 0, 6, 7, 8, 9};
    for (int n = 18; n < 27; ++n)
        EXPECT_EQ(cardInfo::mycnumGet(n), expect[n - 18]) << n;
}

TEST_F(CardCollection, AddingReturnsTheUnclampedCount) {
    const struct {
        // The result is the plain sum, while the stored count stays within 0 to 9. A result of 10
        // with 9 stored tells the caller that one copy was surplus.
        int before, pls, result, after;
    } cases[] = {{9, 1, 10, 9}, {0, -1, -1, 0}, {8, 1, 9, 9}, {3, 2, 5, 5}, {0, 1, 1, 1}};
    for (const auto& c : cases) {
        cardInfo::mycnumSet(500, c.before);
        EXPECT_EQ(cardInfo::mycnumPls(500, c.pls), c.result) << c.before << "+" << c.pls;
        EXPECT_EQ(cardInfo::mycnumGet(500), c.after) << c.before << "+" << c.pls;
    }
}

TEST_F(CardCollection, CompletionPercent) {
    std::vector<int> members;
    for (int n = 83; n <= cardInfo::ALLCARD_MAX; n += 83)
        members.push_back(n);
    ASSERT_EQ(cardInfo::cdataGet(GCPACK::P83, KINDINFO::PACK_KIND), 120);
    EXPECT_EQ(cardInfo::cdataGet(GCPACK::P83, KINDINFO::PACK_PERCENT), 0);
    // One of 120 is 0 % in whole numbers; it is shown as 1 so that a started pack never reads as
    // empty.
    cardInfo::mycnumSet(members[0], 1);
    EXPECT_EQ(cardInfo::cdataGet(GCPACK::P83, KINDINFO::PACK_PERCENT), 1);
    // Now 119 of 120 are held: 11900 / 120 is 99 after rounding down, so 100 appears only with the
    // last card.
    for (int i = 1; i < 119; ++i)
        cardInfo::mycnumSet(members[i], 2);
    EXPECT_EQ(cardInfo::cdataGet(GCPACK::P83, KINDINFO::PACK_PERCENT), 99);
    cardInfo::mycnumSet(members[119], 9);
    EXPECT_EQ(cardInfo::cdataGet(GCPACK::P83, KINDINFO::PACK_PERCENT), 100);
    EXPECT_EQ(cardInfo::cdataGet(GCPACK::P83, KINDINFO::GET_KIND), 120);
    EXPECT_EQ(cardInfo::cdataGet(GCPACK::P83, KINDINFO::GET_NUM), 1 + 118 * 2 + 9);
    // MAX accepts each number, so this gives all 9999 cards nine copies: 9999 * 9 = 89991.
    holdAll(GCPACK::MAX, 9);
    EXPECT_EQ(cardInfo::cdataGet(GCPACK::MAX, KINDINFO::GET_NUM), 89991);
    EXPECT_EQ(cardInfo::cdataGet(GCPACK::MAX, KINDINFO::GET_KIND), 9999);
    EXPECT_EQ(cardInfo::cdataGet(GCPACK::MAX, KINDINFO::PACK_PERCENT), 100);
}

// Copies of card n read digit by digit from its slot, the way the packing is defined: a negative
// slot holds nothing, and only the nine lowest decimal digits are cards.
int plainCopies(int n) {
    // For a slot of 2147483647, the card at digit 8 gets 2147483647 / 10^8 % 10 = 21 % 10 = 1; the
    // leading 2 is a tenth digit and belongs to no card.
    const int v = gmDat::otherdGet(gmDat::OTHERD_NUMSET + n / 9);
    if (v < 0) return 0;
    int64_t w = 1;
    for (int k = 0; k < n % 9; ++k)
        w *= 10;
    return int(v / w % 10);
}

// Every selector of every code against a plain scan of the numbers with packChkNum.
void expectPlainScan(const std::string& what) {
    // Mixes real packs with codes that name none. The latter contain all cards, so m is at least
    // 103 here and the percentage never divides by zero.
    const GCPACK codes[] = {GCPACK::NO,  GCPACK::P83,      GCPACK::P7,    GCPACK::P6,
                            GCPACK::P97, GCPACK::P2,       GCPACK::PRIME, GCPACK::P1,
                            GCPACK::MAX, GCPACK::FAVORITE, GCPACK::END,   GCPACK(300)};
    for (GCPACK pack : codes) {
        int m = 0, h = 0, t = 0;
        int tr[cardInfo::GCRARE_MAX] = {};
        for (int n = 1; n <= cardInfo::ALLCARD_MAX; ++n) {
            if (!cardInfo::packChkNum(pack, n)) continue;
            const int c = plainCopies(n);
            ++m;
            h += c > 0;
            t += c;
            tr[cardDat::cnumRare(n)] += c;
        }
        const std::string where = what + ", code " + std::to_string(int(pack));
        EXPECT_EQ(cardInfo::cdataGet(pack, KINDINFO::PACK_KIND), m) << where;
        EXPECT_EQ(cardInfo::cdataGet(pack, KINDINFO::GET_KIND), h) << where;
        EXPECT_EQ(cardInfo::cdataGet(pack, KINDINFO::GET_NUM), t) << where;
        // Held kinds in percent, rounded down, but at least 1 once a card is held: 5 of 9999 gives
        // 500 / 9999 = 0 and is shown as 1.
        EXPECT_EQ(cardInfo::cdataGet(pack, KINDINFO::PACK_PERCENT),
                  std::min(h * 100 / m == 0 && h > 0 ? 1 : h * 100 / m, 100))
            << where;
        // The selectors for copies per rarity follow N_NUM in rarity order, so adding r picks the
        // right one.
        for (int r = 0; r < cardInfo::GCRARE_MAX; ++r)
            EXPECT_EQ(cardInfo::cdataGet(pack, KINDINFO(int(KINDINFO::N_NUM) + r)), tr[r])
                << where << " rarity " << r;
    }
}

TEST_F(CardCollection, StatisticsMatchAPlainScan) {
    SeededRng fill(7);
    // Begins at 0 although that is no card: whatever ends up in the lowest digit of slot 0 must
    // stay out of the statistics, which start at card 1.
    for (int n = 0; n <= cardInfo::ALLCARD_MAX; ++n)
        if (fill.rangeInt(0, 3) == 0) cardInfo::mycnumSet(n, fill.rangeInt(1, 10));
    expectPlainScan("random counts");
    // Selectors that do not exist answer 0.
    EXPECT_EQ(cardInfo::cdataGet(GCPACK::MAX, KINDINFO(10)), 0);
    EXPECT_EQ(cardInfo::cdataGet(GCPACK::MAX, KINDINFO(-1)), 0);
}

// Slots written by something other than the rules (an edited file, a foreign cloud copy): the
// whole-collection counts, which take three digits at a time, still agree digit for digit.
TEST_F(CardCollection, StatisticsMatchAPlainScanOverRawSlots) {
    const int first = gmDat::OTHERD_NUMSET;
    // Inclusive bound: 9999 / 9 = 1111, so the cards take 1112 slots.
    const int last = first + cardInfo::ALLCARD_MAX / 9;
    SeededRng fill(11);
    struct Case {
        const char* what;
        std::function<int(int)> value;
    };
    // The upper bound of rangeInt is exclusive and negating a positive int cannot give INT_MIN, so
    // both int limits have cases of their own. The case with two filled slots aims at digits that
    // are not cards: card 0 in the first slot, and eight digits in the last one, where only the
    // lowest belongs to a card, 9999.
    const Case cases[] = {
        {"any int", [&](int) { return int(fill.nextU32()); }},
        {"up to 999,999,999", [&](int) { return fill.rangeInt(0, 1000000000); }},
        {"above 999,999,999", [&](int) { return fill.rangeInt(1000000000, INT_MAX); }},
        {"INT_MAX", [](int) { return INT_MAX; }},
        {"negative", [&](int) { return -fill.rangeInt(1, INT_MAX); }},
        {"INT_MIN", [](int) { return INT_MIN; }},
        {"all nines", [](int) { return 999999999; }},
        {"card 0 and the last slot only",
         [&](int ono) { return ono == first || ono == last ? 999999999 : 0; }},
        {"alternating", [](int ono) { return ono % 2 ? INT_MAX : -1; }},
    };
    for (const Case& c : cases) {
        for (int ono = first; ono <= last; ++ono)
            gmDat::otherdSet(ono, c.value(ono));
        expectPlainScan(c.what);
    }
}

// Reads the raw slots and drops only the zeros at the end. A gap left between two entries would
// therefore show up as a 0 in the comparison.
std::vector<int> favourites() {
    std::vector<int> list;
    for (int i = 0; i < cardInfo::FAVCARD_MAX; ++i)
        list.push_back(gmDat::otherdGet(gmDat::OTHERD_FAVCARD + i));
    while (!list.empty() && list.back() == 0)
        list.pop_back();
    return list;
}

TEST_F(CardCollection, FavouritesStaySorted) {
    cardInfo::favCard_Set(500, true);
    cardInfo::favCard_Set(20, true);
    EXPECT_EQ(favourites(), (std::vector<int>{20, 500}));
    cardInfo::favCard_Set(7, true);
    EXPECT_EQ(favourites(), (std::vector<int>{7, 20, 500}));
    cardInfo::favCard_Set(20, false);
    EXPECT_EQ(favourites(), (std::vector<int>{7, 500}));
    EXPECT_EQ(cardInfo::favCard_Kind(), 2);
    EXPECT_TRUE(cardInfo::favCard_Flg(500));
    EXPECT_FALSE(cardInfo::favCard_Flg(20));
    // Adding a favourite twice keeps one entry; removing a card that is none changes nothing.
    cardInfo::favCard_Set(7, true);
    cardInfo::favCard_Set(9000, false);
    EXPECT_EQ(favourites(), (std::vector<int>{7, 500}));
}

TEST_F(CardCollection, FullFavouriteList) {
    // Added from 300 down to 10, so each new entry has to go in front of the others.
    for (int i = 30; i >= 1; --i)
        cardInfo::favCard_Set(i * 10, true);
    ASSERT_EQ(cardInfo::favCard_Kind(), 30);
    EXPECT_EQ(favourites().front(), 10);
    EXPECT_EQ(favourites().back(), 300);
    // favCard_Chk tells whether a card's mark can be changed: with a full list that holds for a
    // card already in it, not for a new one.
    EXPECT_FALSE(cardInfo::favCard_Chk(11));
    EXPECT_TRUE(cardInfo::favCard_Chk(150));
    // The full list ignores the new card instead of pushing another one out.
    cardInfo::favCard_Set(11, true);
    EXPECT_FALSE(cardInfo::favCard_Flg(11));
    EXPECT_EQ(cardInfo::favCard_Kind(), 30);
    cardInfo::favCard_Set(150, false);
    EXPECT_TRUE(cardInfo::favCard_Chk(11));
    EXPECT_EQ(cardInfo::favCard_Kind(), 29);
}

TEST_F(CardCollection, ExchangeBooksSurplusAndRefund) {
    // Indexed by rarity: two surplus rares and one surplus secret, with a refund of 520 in total.
    gmDat::get_amari_card = {0, 2, 0, 0, 0, 1};
    gmDat::get_amari_stone = 2 * 10 + 500;
    gmDat::pmoneyChk();
    // Taken after pmoneyChk has settled the shown amount, so that a later change could come only
    // from the refund.
    const int shown = gmDat::pmoneyPtNow();
    cardInfo::exchangePush();
    EXPECT_EQ(cardInfo::exchangeGet(cardInfo::GCRARE_R), 2);
    EXPECT_EQ(cardInfo::exchangeGet(cardInfo::GCRARE_SECRET), 1);
    EXPECT_EQ(cardInfo::exchangeGet(cardInfo::GCRARE_NR), 0);
    EXPECT_EQ(gmDat::moneyGet(), gmDat::FIRST_MONEY + 520);
    EXPECT_FALSE(gmDat::pmoneyChk()) << "the refund must not make the money counter jump";
    EXPECT_EQ(gmDat::pmoneyPtNow(), shown);
    EXPECT_EQ(cardInfo::exchangeGet(-1), 0);
    EXPECT_EQ(cardInfo::exchangeGet(6), 0);

    // Adding the two rares again would give 100000000, but the counter stops at 99999999.
    gmDat::otherdSet(gmDat::OTHERD_EXCHANGE + 1, 99999998);
    cardInfo::exchangePush();
    EXPECT_EQ(cardInfo::exchangeGet(cardInfo::GCRARE_R), 99999999);
}

// Store or cloud data may hold anything: nothing reads or writes out of bounds and every
// answer stays inside its range.
TEST_F(CardCollection, HostileSave) {
    for (int value : {INT_MAX, -1, INT_MIN, 1000000000}) {
        // Fills the whole save, not just the card slots, so favourites and exchange counters are
        // damaged as well.
        for (int i = 0; i < gmDat::OTHERD_MAX; ++i)
            gmDat::otherdSet(i, value);
        const std::string what = "every slot " + std::to_string(value);
        for (int n : {0, 1, 8, 9, 9999}) {
            const int c = cardInfo::mycnumGet(n);
            EXPECT_GE(c, 0) << what;
            EXPECT_LE(c, 9) << what;
        }
        for (int n : {-1, 10000, INT_MIN, INT_MAX})
            EXPECT_EQ(cardInfo::mycnumGet(n), 0) << what;
        cardInfo::mycnumSet(INT_MAX, 5);
        cardInfo::mycnumSet(-9, 5);
        // The card slots end at offset 1111, so this is the first slot behind them; it must still
        // hold the planted value after the two refused writes.
        EXPECT_EQ(slot(gmDat::OTHERD_NUMSET + 1112), value) << "past the card range: " << what;

        const int kinds = cardInfo::cdataGet(GCPACK::MAX, KINDINFO::GET_KIND);
        EXPECT_GE(kinds, 0) << what;
        EXPECT_LE(kinds, 9999) << what;
        const int pct = cardInfo::cdataGet(GCPACK::P2, KINDINFO::PACK_PERCENT);
        EXPECT_GE(pct, 0) << what;
        EXPECT_LE(pct, 100) << what;
        EXPECT_LE(cardInfo::cdataGet(GCPACK::MAX, KINDINFO::GET_NUM), 89991) << what;

        const int fav = cardInfo::favCard_Kind();
        EXPECT_GE(fav, 0) << what;
        EXPECT_LE(fav, 30) << what;
        // Each favourite slot contains exactly this value, yet it is no card number and must not
        // be reported as a favourite.
        EXPECT_FALSE(cardInfo::favCard_Flg(value)) << what;
        // Adding one card must work even though no slot is zero: entries that are not valid cards
        // make room, and 42 remains as the only favourite.
        cardInfo::favCard_Set(42, true);
        EXPECT_TRUE(cardInfo::favCard_Flg(42)) << what;
        EXPECT_EQ(cardInfo::favCard_Kind(), 1) << "invalid entries count as empty: " << what;
        for (int r = 0; r < cardInfo::GCRARE_MAX; ++r)
            EXPECT_GE(cardInfo::exchangeGet(r), 0);

        // The count read from a damaged slot is still one digit, 0 to 9, so adding one gives 1 to
        // 10.
        const int adding = cardInfo::mycnumPls(777, 1);
        EXPECT_GE(adding, 1) << what;
        EXPECT_LE(adding, 10) << what;
    }
}

}  // namespace
}  // namespace velandra::testing
