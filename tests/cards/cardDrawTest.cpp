// Draw and purchase: rarity patterns, the card of each place, the steered place and the whole
// purchase with its surplus, money and counters.
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CardsFixture.h"
#include "cards/cardDat.h"
#include "state/ReportSink.h"

namespace velandra::testing {
namespace {

// Checks the card draw against scripted random numbers. The three weight tables hold the expected
// rarity patterns of a pack of three places. Tests queue answers in rng_, call the draw code and
// compare the outcome with a table row or a known card. Pattern tests come first, then single
// places with and without steering, then whole purchases through buyPack, whose results land in
// the shared gmDat arrays and counter slots. Queued answers are used up in order, so they must
// follow the order of the draws: the pattern draws of a purchase before those of its steered
// place.
constexpr int NR = cardInfo::GCRARE_NR, R = cardInfo::GCRARE_R, SR = cardInfo::GCRARE_SR,
              SS = cardInfo::GCRARE_SS, SSS = cardInfo::GCRARE_SSS, SEC = cardInfo::GCRARE_SECRET;

// Puts the first place in the units, the second in the tens and the third in the hundreds.
// Rarities stay below 10, so two different patterns cannot share a code.
constexpr int code(int r1, int r2, int r3) {
    return r1 + 10 * r2 + 100 * r3;
}

// A row's weight is its share of 1000 draws. Row order counts as well, because
// PatternRowBoundaries adds up the weights to find which draws belong to a row.
struct Weighted {
    int weight;
    int code;
};
// Expected for a lone pack, special or not, and for the earlier packs of a ten. Running totals
// give the draw ranges: 0 is the SEC row, 1 the SR/SSS row, 2 to 4 the R/SSS row and 5 to 15 the
// NR/NR/SSS row, which SteeredPlace picks with a 5.
const std::vector<Weighted> kA = {
    {1, code(NR, NR, SEC)},  {1, code(NR, SR, SSS)}, {3, code(NR, R, SSS)},
    {11, code(NR, NR, SSS)}, {1, code(NR, SR, SS)},  {5, code(NR, R, SS)},
    {30, code(NR, NR, SS)},  {1, code(NR, SR, SR)},  {7, code(NR, R, SR)},
    {90, code(NR, NR, SR)},  {10, code(NR, R, R)},   {290, code(NR, NR, R)},
    {550, code(NR, NR, NR)},
};
// Expected for the tenth pack of an ordinary ten and for the eighth and ninth of a special one. No
// row has a third place below SR, the floor that PatternShape checks.
const std::vector<Weighted> kB = {
    {10, code(NR, NR, SEC)}, {1, code(NR, SR, SSS)}, {19, code(NR, R, SSS)},
    {80, code(NR, NR, SSS)}, {2, code(NR, SR, SS)},  {48, code(NR, R, SS)},
    {200, code(NR, NR, SS)}, {10, code(NR, SR, SR)}, {130, code(NR, R, SR)},
    {500, code(NR, NR, SR)},
};
// Expected for the tenth pack of a special ten, where the third place is at least SS.
const std::vector<Weighted> kC = {
    {5, code(NR, SR, SEC)},  {10, code(NR, R, SEC)}, {35, code(NR, NR, SEC)},
    {20, code(NR, SR, SSS)}, {60, code(NR, R, SSS)}, {120, code(NR, NR, SSS)},
    {100, code(NR, SR, SS)}, {200, code(NR, R, SS)}, {450, code(NR, NR, SS)},
};

// Places lie pack after pack and packs count from zero, so pack 9 reads entries 27, 28 and 29.
int packCode(const std::array<int, 30>& rare, int pack) {
    return code(rare[3 * pack], rare[3 * pack + 1], rare[3 * pack + 2]);
}

class CardDraw : public CardsTest {};

// The tested packing has to agree with code() above, since the tables are written with that one:
// (0, 2, 4) gives 0 + 20 + 400 = 420.
TEST(CardPatternCode, Support) {
    EXPECT_EQ(cardInfo::packBuyRareData_support(0, 0, 5), 500);
    EXPECT_EQ(cardInfo::packBuyRareData_support(0, 2, 4), 420);
    EXPECT_EQ(cardInfo::packBuyRareData_support(1, 1, 1), 111);
}

// Each weight boundary picks the row it belongs to: the draw a = 0 ... 999 walks the rows.
TEST_F(CardDraw, PatternRowBoundaries) {
    const struct {
        const std::vector<Weighted>* table;
        int p_num;
        bool movie;
        int pack;
    } cases[] = {{&kA, 1, false, 0},
                 {&kA, 1, true, 0},
                 {&kB, 10, false, 9},
                 {&kB, 10, true, 7},
                 {&kC, 10, true, 9}};
    for (const auto& c : cases) {
        // Lowest draw of the current row, which is the sum of the weights before it.
        int first = 0;
        for (const Weighted& row : *c.table) {
            // Tries both ends of the row. The third row of kA has weight 3 and starts at 2, so it
            // is tried with 2 and 4; a row of weight 1 gets the same draw twice.
            for (int a : {first, first + row.weight - 1}) {
                // The pattern code takes one draw per pack in pack order, so the value under test
                // goes in at position c.pack and the other packs get 0.
                for (int i = 0; i < c.p_num; ++i)
                    rng_.push({i == c.pack ? a : 0});
                const auto rare = cardInfo::packBuyRareData(c.p_num, c.movie);
                EXPECT_EQ(packCode(rare, c.pack), row.code)
                    << "a = " << a << " pack " << c.pack << " movie " << c.movie;
            }
            first += row.weight;
        }
        // A total of 1000 shows that the rows cover the draws 0 to 999 with no gap.
        EXPECT_EQ(first, 1000);
    }
}

// Over a fixed seed, every row of every table turns up in proportion to its weight.
TEST_F(CardDraw, PatternFrequencies) {
    const int N = 20000;
    const struct {
        const std::vector<Weighted>* table;
        int p_num;
        bool movie;
        std::vector<int> packs;
    } cases[] = {
        {&kA, 1, false, {0}},    {&kA, 10, false, {0, 4, 8}}, {&kB, 10, false, {9}},
        {&kA, 10, true, {0, 6}}, {&kB, 10, true, {7, 8}},     {&kC, 10, true, {9}},
    };
    for (const auto& c : cases) {
        std::map<int, int> seen;
        int samples = 0;
        for (int i = 0; i < N; ++i) {
            const auto rare = cardInfo::packBuyRareData(c.p_num, c.movie);
            for (int p : c.packs) {
                ++seen[packCode(rare, p)];
                ++samples;
            }
        }
        int covered = 0;
        for (const Weighted& row : *c.table) {
            const double p = row.weight / 1000.0;
            const double expect = samples * p;
            // Five standard deviations of a binomial count plus 3. For the row of weight 550 over
            // 20000 samples, 11000 are expected and the bound is 5 * sqrt(4950) + 3, about 355.
            const double bound = 5 * std::sqrt(samples * p * (1 - p)) + 3;
            EXPECT_NEAR(seen[row.code], expect, bound)
                << "pattern " << row.code << " packs " << c.p_num << " movie " << c.movie;
            covered += seen[row.code];
        }
        // Codes differ within a table, so each sample is counted at most once and the sum reaches
        // samples only if no other pattern was seen.
        EXPECT_EQ(covered, samples) << "a pattern outside its table";
    }
}

TEST_F(CardDraw, PatternShape) {
    for (int p_num : {0, 1, 5, 9, 10, 11}) {
        for (bool movie : {false, true}) {
            for (int i = 0; i < 200; ++i) {
                const auto rare = cardInfo::packBuyRareData(p_num, movie);
                // A count below 10 is treated as one pack and a larger one as ten, so 9 fills 3
                // places and 11 fills 30.
                const int packs = p_num >= 10 ? 10 : 1;
                for (int k = 0; k < 30; ++k) {
                    if (k >= 3 * packs) {
                        ASSERT_EQ(rare[k], 0) << "place " << k << " of " << p_num;
                    } else if (k % 3 == 0) {
                        ASSERT_EQ(rare[k], NR) << "place 1 is always normal";
                    } else if (k % 3 == 1) {
                        ASSERT_LE(rare[k], SR);
                    }
                }
                // Place 29 is the third place of the tenth pack, the one with a better table: kB
                // gives at least SR there, kC at least SS.
                if (packs == 10) {
                    ASSERT_GE(rare[29], movie ? SS : SR);
                }
            }
        }
    }
}

TEST_F(CardDraw, RandomMembers) {
    // The queued index is a zero-based position among the pack's cards, and every row sits at one
    // end of a pack. P83 at 119 gives 83 * 120 = 9960, and P2 at 4998 gives 2 * 4999 = 9998.
    const struct {
        GCPACK pack;
        int index;
        int num;
    } ends[] = {{GCPACK::P83, 0, 83},     {GCPACK::P83, 119, 9960}, {GCPACK::P2, 4998, 9998},
                {GCPACK::P97, 102, 9991}, {GCPACK::P1, 0, 1},       {GCPACK::P1, 4999, 9999},
                {GCPACK::MAX, 0, 1},      {GCPACK::NO, 9998, 9999}, {GCPACK::PRIME, 1228, 9973}};
    for (const auto& c : ends) {
        rng_.push({c.index});
        EXPECT_EQ(cardInfo::packRndNum(c.pack), c.num) << "pack " << int(c.pack);
    }
    // The prime pack skips the other packs' secret cards: 2 comes up and is drawn again.
    rng_.push({0, 1});
    EXPECT_EQ(cardInfo::packRndNum(GCPACK::PRIME), 3);

    // Runs up to and including MAX, which stands for the whole collection. Nothing is queued here,
    // so the draws run freely and only membership and rarity can be checked.
    for (int p = 0; p <= int(GCPACK::MAX); ++p) {
        for (int rare = NR; rare <= SEC; ++rare) {
            for (int i = 0; i < 20; ++i) {
                const int n = cardInfo::packRndNumR(GCPACK(p), rare);
                ASSERT_TRUE(cardInfo::packChkNum(GCPACK(p), n)) << p;
                ASSERT_EQ(cardDat::cnumRare(n), rare) << "pack " << p << " card " << n;
            }
        }
    }
    for (int i = 0; i < 300; ++i) {
        const int n = cardInfo::packRndNumR(GCPACK::PRIME, SEC);
        ASSERT_EQ(n, 3) << "the prime pack yields no other pack's secret card";
    }
    // A rarity from nowhere is read as normal rather than looping for ever.
    EXPECT_EQ(cardDat::cnumRare(cardInfo::packRndNumR(GCPACK::P83, 17)), NR);
    EXPECT_EQ(cardDat::cnumRare(cardInfo::packRndNumR(GCPACK::P83, -2)), NR);
}

TEST_F(CardDraw, SecretPlaces) {
    for (int r = 0; r < 10; ++r) {
        rng_.push({r});
        EXPECT_EQ(cardInfo::packGetRareNum(GCPACK::P83, SEC, -1), 83) << "draw " << r;
    }
    // The queued 7 fixes the first draw only. The choice between the secret cards is left to later
    // draws, so 400 rounds must turn up both 4 and 8 and nothing else.
    std::set<int> p4;
    for (int i = 0; i < 400; ++i) {
        rng_.push({7});
        p4.insert(cardInfo::packGetRareNum(GCPACK::P4, SEC, -1));
    }
    EXPECT_EQ(p4, (std::set<int>{4, 8}));
    rng_.push({3});
    EXPECT_EQ(cardInfo::packGetRareNum(GCPACK::MAX, SEC, -1), 2);

    // A steered secret place of the prime pack finds a prime secret card not yet held.
    rng_.push({7, 0});
    EXPECT_EQ(cardInfo::packGetRareNum(GCPACK::PRIME, SEC, 50), 2);
    cardInfo::mycnumSet(2, 1);
    cardInfo::mycnumSet(3, 4);
    // With 2 and 3 now held, the same scan has to pass both and stop at 5.
    rng_.push({7, 0});
    EXPECT_EQ(cardInfo::packGetRareNum(GCPACK::PRIME, SEC, 50), 5);
    // The scan wraps from 9999 to 1.
    rng_.push({7, 9998});
    EXPECT_EQ(cardInfo::packGetRareNum(GCPACK::PRIME, SEC, 50), 5);
    // Not steered, it only ever gives 3.
    rng_.push({7});
    EXPECT_EQ(cardInfo::packGetRareNum(GCPACK::PRIME, SEC, -1), 3);
    // An answer left in the queue would mean that one of the calls drew fewer numbers than the
    // test assumes.
    EXPECT_TRUE(rng_.drained());
}

TEST_F(CardDraw, SteeredPlaces) {
    // Filled in ascending order, so the scans below meet rareP83[0] first. Entries 1 and 2 are
    // used later, hence the check for at least three.
    std::vector<int> rareP83;
    for (int n = 83; n <= 9999; n += 83)
        if (cardDat::cnumRare(n) == R) rareP83.push_back(n);
    ASSERT_GE(rareP83.size(), 3u);

    // Incomplete pack: the first rare card not held from the start upwards.
    for (int n : rareP83)
        cardInfo::mycnumSet(n, 1);
    cardInfo::mycnumSet(rareP83[1], 0);
    rng_.push({0});
    EXPECT_EQ(cardInfo::packGetRareNum(GCPACK::P83, R, 50), rareP83[1]);
    // From just past it the window of 2000 numbers may hold no missing card: a plain draw.
    rng_.push({rareP83[1]});
    // The result may be any R card of the pack, so only its rarity and its divisibility by 83 are
    // checked.
    const int plain = cardInfo::packGetRareNum(GCPACK::P83, R, 50);
    EXPECT_EQ(cardDat::cnumRare(plain), R);
    EXPECT_EQ(plain % 83, 0);

    // Complete pack: a favourite of the rarity within the window.
    cardInfo::favCard_Set(rareP83[2], true);
    // The completion passed in decides the branch, not the cards held: rareP83[1] is still
    // missing, yet 100 makes the scan look for a favourite. The start is one less than the card
    // number.
    rng_.push({rareP83[2] - 1});
    EXPECT_EQ(cardInfo::packGetRareNum(GCPACK::P83, R, 100), rareP83[2]);
    // Same start, but the place asks for SR, so the R favourite must not be returned.
    rng_.push({rareP83[2] - 1});
    EXPECT_NE(cardDat::cnumRare(cardInfo::packGetRareNum(GCPACK::P83, SR, 100)), R);

    // Completion 0 never steers: no scan start is drawn.
    const size_t before = rng_.mark();
    const int n = cardInfo::packGetRareNum(GCPACK::P83, R, 0);
    EXPECT_EQ(cardDat::cnumRare(n), R);
    EXPECT_FALSE(rng_.askedSince(before, 9999));
}

// Starts with enough money that the charges are not cut off at zero; tests of the limits set their
// own amounts.
class CardBuy : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        gmDat::otherdSet(gmDat::OTHERD_MY_MONEY, 1000000);
    }
    // Queues the ten pattern draws of a ten-pack purchase: every pack normal/normal/normal
    // except the listed ones.
    void patterns(std::map<int, int> draws) {
        // 999 falls in the last row of whichever table serves the pack. That is NR/NR/NR in kA,
        // but NR/NR/SR in kB and NR/NR/SS in kC, so the tenth pack still gets a better third
        // place.
        for (int i = 0; i < 10; ++i)
            rng_.push({draws.count(i) ? draws[i] : 999});
    }
};

TEST_F(CardBuy, ResultFields) {
    // The marker -1 is no card number, so entries the purchase did not write can be recognised at
    // the end.
    gmDat::get_card_num.fill(-1);
    cardInfo::buyPack(GCPACK::P2, 10, false, false);
    EXPECT_EQ(gmDat::get_pack_num, 10);
    EXPECT_EQ(gmDat::get_pack_no, int(GCPACK::P2));
    // Equal multisets show that the sorted list holds the same cards as the drawn one, duplicates
    // included, and differs only in order.
    std::multiset<int> drawn, sorted;
    for (int i = 0; i < 30; ++i) {
        const int n = gmDat::get_card_num[i];
        ASSERT_TRUE(cardInfo::packChkNum(GCPACK::P2, n));
        ASSERT_EQ(cardDat::cnumRare(n), gmDat::get_card_rare[i]) << "place " << i;
        drawn.insert(n);
        sorted.insert(gmDat::get_card_sortnum[i]);
    }
    EXPECT_EQ(drawn, sorted);
    // Order is rarity from high to low, then card number upwards; equal neighbours are allowed
    // because a card can be drawn twice.
    for (int j = 1; j < 30; ++j) {
        const int a = gmDat::get_card_sortnum[j - 1], b = gmDat::get_card_sortnum[j];
        const int ra = cardDat::cnumRare(a), rb = cardDat::cnumRare(b);
        ASSERT_TRUE(ra > rb || (ra == rb && a <= b)) << "entry " << j;
    }
    // Counts copies while walking the sorted list. The collection starts empty, so the third copy
    // of a card must show 3 and not the final total.
    std::map<int, int> seen;
    for (int j = 0; j < 30; ++j)
        EXPECT_EQ(gmDat::get_card_havenum[j], ++seen[gmDat::get_card_sortnum[j]]) << j;
    for (int i = 30; i < gmDat::GET_CARD_MAX; ++i) {
        ASSERT_EQ(gmDat::get_card_rare[i], 0);
        ASSERT_EQ(gmDat::get_card_num[i], -1) << "entries past the purchase are left alone";
    }

    // P2 costs 502 a pack, so ten packs take 5020.
    EXPECT_EQ(gmDat::moneyGet(), 1000000 - 5020);
    EXPECT_EQ(slot(gmDat::OTHERD_USE_MONEY), 5020);
    EXPECT_EQ(slot(gmDat::OTHERD_GET_PACK + int(GCPACK::P2)), 10);
    int rareCount[6] = {};
    for (int i = 0; i < 30; ++i)
        ++rareCount[gmDat::get_card_rare[i]];
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(slot(gmDat::OTHERD_GET_RARE + r), rareCount[r]);
    EXPECT_EQ(slot(gmDat::OTHERD_STORM_MAX),
              73000 + cardInfo::cdataGet(GCPACK::MAX, KINDINFO::GET_KIND));
    EXPECT_TRUE(gmDat::next_save_flg);
    EXPECT_FALSE(gmDat::pmoneyChk()) << "the charge reaches the money counter at once";
    EXPECT_EQ(gmDat::pmoneyPtNow(), 1000000 - 5020);
}

TEST_F(CardBuy, SinglePackAndOddCounts) {
    for (int num : {1, 0, -4, 5}) {
        const int before = gmDat::moneyGet();
        cardInfo::buyPack(GCPACK::P83, num, false, false);
        EXPECT_EQ(gmDat::get_pack_num, 1) << num;
        EXPECT_EQ(gmDat::moneyGet(), before - 183) << num;
        // Entries past a purchase keep their old contents, so the single packs have to run before
        // the purchase of ten below, or its cards would show up here.
        for (int i = 3; i < 30; ++i)
            ASSERT_EQ(gmDat::get_card_num[i], 0) << num;
    }
    cardInfo::buyPack(GCPACK::P83, 25, false, false);
    EXPECT_EQ(gmDat::get_pack_num, 10);
    // Four single packs, then ten for the requested 25.
    EXPECT_EQ(slot(gmDat::OTHERD_GET_PACK), 4 + 10);
}

TEST_F(CardBuy, SurplusCopies) {
    // Two secret places: 83 drawn twice while held 8 times shows 9, then 10.
    cardInfo::mycnumSet(83, 8);
    // A draw of 0 selects the NR/NR/SEC row, and 83 is the only secret card of P83, so packs 0 and
    // 1 both yield it. As the highest rarity it also leads the sorted list.
    patterns({{0, 0}, {1, 0}});
    cardInfo::buyPack(GCPACK::P83, 10, false, false);
    ASSERT_EQ(gmDat::get_card_sortnum[0], 83);
    ASSERT_EQ(gmDat::get_card_sortnum[1], 83);
    EXPECT_EQ(gmDat::get_card_havenum[0], 9);
    EXPECT_EQ(gmDat::get_card_havenum[1], 10);
    // The shown count may reach 10, but the stored one stops at 9; the copy above that goes to the
    // surplus counters.
    EXPECT_EQ(cardInfo::mycnumGet(83), 9);
    EXPECT_EQ(gmDat::get_amari_card[SEC], 1);
    EXPECT_EQ(cardInfo::exchangeGet(SEC), 1);

    // Every card held 9 times: each copy is surplus and refunded by rarity.
    holdAll(GCPACK::MAX, 9);
    const int before = gmDat::moneyGet();
    cardInfo::buyPack(GCPACK::P1, 10, false, false);
    int refund = 0;
    std::array<int, 6> perRare{};
    for (int j = 0; j < 30; ++j) {
        // No copy can be stored, so even repeated cards all show 10 and none counts on to 11.
        EXPECT_EQ(gmDat::get_card_havenum[j], 10);
        const int r = cardDat::cnumRare(gmDat::get_card_sortnum[j]);
        ++perRare[r];
        refund += cardInfo::CARD_AMARI_STONE[r];
    }
    EXPECT_EQ(gmDat::get_amari_card, perRare);
    EXPECT_EQ(gmDat::get_amari_stone, refund);
    EXPECT_EQ(gmDat::moneyGet(), before - 5010 + refund);
    // 9999 cards held 9 times each make 89991, so no surplus copy was added to the collection.
    EXPECT_EQ(cardInfo::cdataGet(GCPACK::MAX, KINDINFO::GET_NUM), 89991);
    // Exchange counts add up over purchases while get_amari_card covers just the latest one, so
    // SEC still carries the extra 83 from the first half.
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(cardInfo::exchangeGet(r), perRare[r] + (r == SEC ? 1 : 0));
}

TEST_F(CardBuy, FreePurchase) {
    holdAll(GCPACK::P83, 9);
    cardInfo::buyPack(GCPACK::P83, 10, true, true);
    // No charge is taken, but surplus copies are still refunded, so the balance rises. Packs and
    // rarities are counted as for a paid purchase.
    EXPECT_EQ(gmDat::moneyGet(), 1000000 + gmDat::get_amari_stone);
    EXPECT_EQ(gmDat::get_amari_stone > 0, true);
    EXPECT_EQ(slot(gmDat::OTHERD_USE_MONEY), 0);
    EXPECT_EQ(slot(gmDat::OTHERD_GET_PACK), 10);
    int places = 0;
    for (int r = 0; r < 6; ++r)
        places += slot(gmDat::OTHERD_GET_RARE + r);
    EXPECT_EQ(places, 30);
    EXPECT_GE(gmDat::get_card_rare[29], SS) << "special box: tenth pack from the best table";
}

TEST_F(CardBuy, MoneyAndCountersStopAtTheirLimits) {
    // The price of 5020 exceeds the 100 available; the purchase still goes through and the balance
    // stops at 0.
    gmDat::otherdSet(gmDat::OTHERD_MY_MONEY, 100);
    gmDat::otherdSet(gmDat::OTHERD_USE_MONEY, 999999000);
    // Slot 16 belongs to P2. Adding ten packs would give 100000005, which is cut to 99999999.
    gmDat::otherdSet(gmDat::OTHERD_GET_PACK + 16, 99999995);
    // The first place of each pack is NR, so at least ten are added and the sum passes 99999999
    // whatever the other places hold.
    gmDat::otherdSet(gmDat::OTHERD_GET_RARE + NR, 99999990);
    cardInfo::buyPack(GCPACK::P2, 10, false, false);
    EXPECT_EQ(gmDat::moneyGet(), 0);
    EXPECT_EQ(slot(gmDat::OTHERD_USE_MONEY), 999999999);
    EXPECT_EQ(slot(gmDat::OTHERD_GET_PACK + 16), 99999999);
    EXPECT_EQ(slot(gmDat::OTHERD_GET_RARE + NR), 99999999);
}

// The steered place: which place it is, when it is dropped, and what it finds.
TEST_F(CardBuy, SteeredPlace) {
    std::vector<int> p83;
    for (int n = 83; n <= 9999; n += 83)
        p83.push_back(n);
    int fav = 0;
    // Keeps the highest SSS card of the pack. The steered place looks for a card of the rarity its
    // pattern gave it, so the favourite and the queued pattern must match.
    for (int n : p83)
        if (cardDat::cnumRare(n) == SSS) fav = n;
    ASSERT_GT(fav, 0);

    // Complete pack, no favourites: no place is steered, so no scan start is ever drawn.
    holdAll(GCPACK::P83, 1);
    cardInfo::buyPack(GCPACK::P83, 10, true, false);
    EXPECT_FALSE(rng_.askedSince(0, 9999));

    // With a favourite, the third place of the first pack (rand(10) = 0) finds it.
    cardInfo::favCard_Set(fav, true);
    patterns({{0, 5}});  // normal / normal / triple S
    rng_.push({0, 0});   // pack 0, third place
    // Tied to the range 9999 and not to a place in the queue. Starting at fav - 1 makes the
    // favourite the first card the scan looks at.
    rng_.answer(9999, fav - 1);
    cardInfo::buyPack(GCPACK::P83, 10, true, false);
    EXPECT_EQ(gmDat::get_card_num[2], fav);

    // An ordinary purchase keeps the steered place only when its last draw is 0.
    for (int keep : {0, 4}) {
        patterns({{0, 5}});
        // Pack, place, then the draw that keeps or drops the steered place. The special purchase
        // above needed only the first two.
        rng_.push({0, 0, keep});
        rng_.answer(9999, fav - 1);
        const size_t before = rng_.mark();
        cardInfo::buyPack(GCPACK::P83, 10, false, false);
        // A dropped place does not scan, so a request for the range 9999 shows whether it was
        // kept.
        EXPECT_EQ(rng_.askedSince(before, 9999), keep == 0) << "last draw " << keep;
        if (keep == 0) {
            EXPECT_EQ(gmDat::get_card_num[2], fav);
        }
    }

    // Incomplete pack: the first place of pack 4 (rand(10) = 3, rand(2) = 0) is a missing card.
    holdAll(GCPACK::P83, 1);
    int missing = 0;
    // The missing card must be NR, because the first place of a pack gets that rarity in every
    // table.
    for (int n : p83)
        if (cardDat::cnumRare(n) == NR) missing = n;
    cardInfo::mycnumSet(missing, 0);
    patterns({});
    // Zero-based pack 4, then 3 for a place other than the third, then 0 for the first of the
    // remaining two. That is entry 3 * 4 + 0 = 12.
    rng_.push({4, 3, 0});
    rng_.answer(9999, missing - 1);
    cardInfo::buyPack(GCPACK::P83, 10, true, false);
    EXPECT_EQ(gmDat::get_card_num[12], missing);
}

// Every purchase reports once, after its cards are counted: its analytics events and the three
// collection scores.
TEST_F(CardBuy, ReportsTheCountedCollection) {
    struct Recorder final : ReportSink {
        std::vector<std::string> events;
        std::vector<std::pair<RankingKind, int64_t>> scores;
        int kindSeen = -1;
        void reportScore(RankingKind board, int64_t score) override {
            scores.emplace_back(board, score);
        }
        void levelStart(int, const ReportParams&) override { events.push_back("start"); }
        void levelComplete(int, const ReportParams&) override { events.push_back("complete"); }
        void customEvent(const std::string& name, const ReportParams& params) override {
            events.push_back(name);
            // std::get throws if the value holds another type, so this also checks that Kind is
            // sent as a 64-bit integer.
            for (const ReportValue& v : params)
                if (v.key == "Kind") kindSeen = int(std::get<int64_t>(v.value));
        }
    } recorder;
    setReportSink(&recorder);
    gmDat::a_count_chk = 0;
    cardInfo::buyPack(GCPACK::P7, 10, false, false);
    // The recorder is a local object, so it has to be detached before the test returns.
    setReportSink(nullptr);
    // Read after the purchase. The collection was empty before, so an event sent before the cards
    // were counted would have carried 0.
    const int kinds = cardInfo::cdataGet(GCPACK::MAX, KINDINFO::GET_KIND);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"my_params", "complete"}));
    EXPECT_EQ(recorder.kindSeen, kinds);
    EXPECT_GT(recorder.kindSeen, 0);
    EXPECT_EQ(recorder.scores,
              (std::vector<std::pair<RankingKind, int64_t>>{
                  {RankingKind::kind, kinds},
                  {RankingKind::num, cardInfo::cdataGet(GCPACK::MAX, KINDINFO::GET_NUM)},
                  {RankingKind::exchg_sss, 0}}));
    EXPECT_EQ(gmDat::a_count_chk, 1);
}

// A save full of hostile values: pack codes, counts, favourites, flags and money. Nothing may
// read or write out of bounds, and the purchase still leaves sound results.
TEST_F(CardBuy, HostileSave) {
    for (int value : {INT_MAX, -1, INT_MIN}) {
        // Fills every slot, so the pack code, card counts, open flags, favourites and money are
        // all out of their normal range at once.
        for (int i = 0; i < gmDat::OTHERD_MAX; ++i)
            gmDat::otherdSet(i, value);
        const std::string what = "every slot " + std::to_string(value);
        // The cast gives a pack code that matches no named pack; it must get the default price of
        // 100 and count as closed.
        const GCPACK fromSave = GCPACK(gmDat::otherdGet(gmDat::OTHERD_BUY_PSELE));
        EXPECT_EQ(cardInfo::packBuyMoney(fromSave), 100) << what;
        EXPECT_FALSE(cardInfo::packOpen_Chk(fromSave)) << what;
        EXPECT_FALSE(cardInfo::packOpen_Now(fromSave)) << what;
        cardInfo::packOpen_flgset(fromSave);
        const GCPACK next = cardInfo::packOpen_AllChk();
        // Valid pack codes are 0 to 18.
        EXPECT_TRUE(next == GCPACK::NO || (int(next) >= 0 && int(next) < 19)) << what;
        for (GCPACK pack : {fromSave, GCPACK::P2, GCPACK::PRIME}) {
            // The slots are not reset between purchases, so each one also has to cope with what
            // the one before left behind.
            for (bool special : {false, true}) {
                cardInfo::buyPack(pack, 10, special, false);
                for (int i = 0; i < 30; ++i) {
                    ASSERT_GE(gmDat::get_card_num[i], 1) << what;
                    ASSERT_LE(gmDat::get_card_num[i], 9999) << what;
                    ASSERT_GE(gmDat::get_card_havenum[i], 1) << what;
                    ASSERT_LE(gmDat::get_card_havenum[i], 10) << what;
                }
                EXPECT_GE(gmDat::moneyGet(), 0) << what;
                EXPECT_LE(gmDat::moneyGet(), gmDat::MONEY_MAX) << what;
            }
        }
        // Exchange counts must not come out negative, even when their slots were filled with -1 or
        // INT_MIN.
        for (int r = 0; r < 6; ++r)
            EXPECT_GE(cardInfo::exchangeGet(r), 0) << what;
    }
}

}  // namespace
}  // namespace velandra::testing
