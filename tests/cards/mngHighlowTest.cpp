// The High-Low rules without the screen: the multipliers, the rarity by streak, the deal with
// its pack pick, the redraw that keeps the two numbers apart, and the secret card at nine wins.
#include <map>
#include <set>

#include "CardsFixture.h"
#include "cards/cardDat.h"
#include "cards/mngHighlow.h"

namespace velandra::testing {
namespace {

// Checks the High-Low rules by calling them directly on a pair of packs and card numbers, without
// a screen. Slot 0 is the face-up card and slot 1 the sealed one; a later deal moves the sealed
// card to slot 0 and draws a new one. Packs must be opened in the save before dealing, as the deal
// picks among open packs. Random outcomes are tested over many draws from the fixture's seeded
// generator, so a run repeats exactly.
constexpr int NR = cardInfo::GCRARE_NR, R = cardInfo::GCRARE_R, SR = cardInfo::GCRARE_SR,
              SS = cardInfo::GCRARE_SS, SSS = cardInfo::GCRARE_SSS, SEC = cardInfo::GCRARE_SECRET;

// The two cards on the table, as the screen holds them.
struct Deal {
    // These are only starting values that a deal overwrites; a test that must tell a dealt pack
    // from a leftover sets its own first.
    std::array<GCPACK, 2> ans_pack{GCPACK::P83, GCPACK::P83};
    std::array<int, 2> ans_num{0, 0};
};

class Highlow : public CardsTest {
protected:
    static void open(std::initializer_list<GCPACK> packs) {
        for (GCPACK p : packs)
            gmDat::otherdSet(gmDat::OTHERD_OPEN_PACK + int(p), 1);
    }
    // The members of pack with rarity r.
    static std::vector<int> members(GCPACK pack, int r) {
        std::vector<int> out;
        // Card numbers start at 1 and include ALLCARD_MAX itself, so zero is never a member.
        for (int n = 1; n <= cardInfo::ALLCARD_MAX; ++n)
            if (cardInfo::packChkNum(pack, n) && cardDat::cnumRare(n) == r) out.push_back(n);
        return out;
    }
};

TEST_F(Highlow, TheMultipliersClimbThePrimesAndWrapAfterTheTopPrize) {
    // The index is the number of wins. Ten wins give the top value 97, and eleven start again at
    // 1.
    const int expected[] = {1, 2, 3, 5, 7, 11, 23, 41, 59, 73, 97, 1, 2};
    for (int n = 0; n < 13; ++n)
        EXPECT_EQ(mngHighlow::bonusSosuu(n), expected[n]) << n;
    struct Case {
        int bet, wins, pays;
    };
    // The bet is multiplied by the streak's value: 100 at nine wins pays 100 x 73 = 7300, and no
    // wins return the bet unchanged.
    for (const Case c : {Case{100, 1, 200}, Case{100, 9, 7300}, Case{100, 10, 9700},
                         Case{1000, 10, 97000}, Case{1000, 0, 1000}})
        EXPECT_EQ(mngHighlow::bonusCoin(c.bet, c.wins), c.pays) << c.bet << " x " << c.wins;
}

TEST_F(Highlow, RarityRisesWithTheStreakAndTheSecretNeedsAnOwnedCopy) {
    // Each rarity lasts two wins until triple S at eight: three wins still give R, four give SR.
    const int byWins[] = {NR, NR, R, R, SR, SR, SS, SS, SSS};
    for (int w = 0; w < 9; ++w)
        EXPECT_EQ(mngHighlow::nextRare(w, GCPACK::P7), byWins[w]) << w;
    // Nine wins and more without the pack's secret card: always triple S.
    for (int i = 0; i < 200; ++i) {
        // Repeated because the secret card is a matter of chance once owned; a single call could
        // miss a wrong draw by luck.
        EXPECT_EQ(mngHighlow::nextRare(9, GCPACK::P7), SSS);
        EXPECT_EQ(mngHighlow::nextRare(10, GCPACK::P7), SSS);
    }
}

TEST_F(Highlow, TheFirstDealIsANormalCardAndASealedOneOfTheSameOpenPack) {
    open({GCPACK::P59, GCPACK::P7});
    std::set<GCPACK> seen;
    for (int i = 0; i < 300; ++i) {
        Deal d;
        mngHighlow::nextnumSet(d.ans_pack, d.ans_num, 0, true);
        seen.insert(d.ans_pack[0]);
        ASSERT_EQ(d.ans_pack[0], d.ans_pack[1]);
        ASSERT_TRUE(d.ans_pack[0] == GCPACK::P59 || d.ans_pack[0] == GCPACK::P7);
        for (int c = 0; c < 2; ++c) {
            ASSERT_TRUE(cardInfo::packChkNum(d.ans_pack[0], d.ans_num[c])) << d.ans_num[c];
            ASSERT_EQ(cardDat::cnumRare(d.ans_num[c]), NR) << d.ans_num[c];
        }
        // Equal numbers would leave neither card higher, so the pair must differ from the very
        // first deal.
        ASSERT_NE(d.ans_num[0], d.ans_num[1]);
    }
    EXPECT_EQ(seen.size(), 2u) << "both open packs are dealt from";
}

TEST_F(Highlow, WithNoOpenPackTheFirstPackIsDealt) {
    // Marks the draws made so far, so that only those of this deal are counted.
    const size_t before = rng_.mark();
    Deal d;
    // Starts from a pack other than the expected one; with Deal's default of P83 the checks would
    // pass even if nothing were written.
    d.ans_pack = {GCPACK::P5, GCPACK::P5};
    mngHighlow::nextnumSet(d.ans_pack, d.ans_num, 0, true);
    EXPECT_EQ(d.ans_pack[0], GCPACK::P83);
    EXPECT_EQ(d.ans_pack[1], GCPACK::P83);
    int packPicks = 0;
    for (size_t i = before; i < rng_.spans().size(); ++i)
        packPicks += rng_.spans()[i] == mngHighlow::PACK_PICK_RANGE;
    // The exact count shows that the search for an open pack stops after a fixed number of tries
    // and then falls back to P83, instead of looping forever.
    EXPECT_EQ(packPicks, mngHighlow::PACK_PICKS);
}

TEST_F(Highlow, ALaterDealTurnsTheSealedCardUpAndNeverRepeatsItsNumber) {
    // The smallest set of cards of one rarity in a pack makes a repeat likeliest.
    GCPACK pack = GCPACK::P83;
    int rare = NR;
    size_t fewest = SIZE_MAX;
    for (int p = 0; p < int(GCPACK::MAX); ++p)
        for (int r = NR; r <= SSS; ++r) {
            const size_t k = members(GCPACK(p), r).size();
            // The redraw ends only where a second card of the rarity exists.
            ASSERT_GE(k, 2u) << "pack " << p << " rarity " << r;
            // Strictly less, so on a tie the first pack and rarity found are kept.
            if (k < fewest) {
                fewest = k;
                pack = GCPACK(p);
                rare = r;
            }
        }
    open({pack});
    // Works because the streak table gives two wins to each rarity in turn, counted from zero; the
    // assertion below stops the test if that no longer holds.
    const int wins = rare * 2;  // a streak that deals this rarity
    ASSERT_EQ(mngHighlow::nextRare(wins, pack), rare);
    const std::vector<int> set = members(pack, rare);
    std::map<int, int> dealt;
    for (int i = 0; i < 400; ++i) {
        Deal d;
        d.ans_pack = {GCPACK::P2, pack};
        // Cycles through the set so that each card takes its turn as the sealed one, the number
        // the redraw has to avoid.
        d.ans_num[1] = set[size_t(i) % set.size()];
        // Copied before the call, which overwrites slot 1 with the new card.
        const int sealed = d.ans_num[1];
        mngHighlow::nextnumSet(d.ans_pack, d.ans_num, wins, false);
        ASSERT_EQ(d.ans_num[0], sealed) << "the sealed card turns face up";
        ASSERT_EQ(d.ans_pack[0], pack);
        ASSERT_NE(d.ans_num[1], d.ans_num[0]);
        ASSERT_EQ(cardDat::cnumRare(d.ans_num[1]), rare);
        ++dealt[d.ans_num[1]];
    }
    EXPECT_EQ(dealt.size(), set.size()) << "every other card of the rarity still comes";
}

TEST_F(Highlow, AtNineWinsAnOwnedSecretCardComesAboutHalfTheTime) {
    open({GCPACK::P7});
    const int secret = cardInfo::packMasterNum(GCPACK::P7);
    ASSERT_EQ(cardDat::cnumRare(secret), SEC);
    struct Case {
        int copies;
        double lo, hi;
    };
    // With no copy both bounds are zero, so not one secret may appear. One and nine copies share a
    // band because owning the card matters, not how many. Over 2000 draws the band is 900 to 1100,
    // more than four standard deviations either side of an even chance.
    for (const Case c : {Case{0, 0, 0}, Case{1, 0.45, 0.55}, Case{9, 0.45, 0.55}}) {
        SCOPED_TRACE(c.copies);
        cardInfo::mycnumSet(secret, c.copies);
        constexpr int kDraws = 2000;
        int secrets = 0, sss = 0;
        Deal d;
        for (int i = 0; i < kDraws; ++i) {
            // The face-up card at nine wins is the triple S dealt at eight.
            d.ans_num[1] = cardInfo::packRndNumR(GCPACK::P7, SSS);
            mngHighlow::nextnumSet(d.ans_pack, d.ans_num, 9, false);
            const int r = cardDat::cnumRare(d.ans_num[1]);
            secrets += r == SEC;
            sss += r == SSS;
            if (r == SEC) {
                // Rarity alone would also accept another pack's secret card, so the number is
                // compared too.
                ASSERT_EQ(d.ans_num[1], secret);
            }
        }
        EXPECT_EQ(secrets + sss, kDraws) << "nothing but secret or triple S";
        EXPECT_GE(secrets, int(c.lo * kDraws));
        EXPECT_LE(secrets, int(c.hi * kDraws));
    }
}

TEST_F(Highlow, AGuessIsRightOnlyInItsDirection) {
    struct Case {
        bool high;
        int a, b;
        bool right;
    };
    // The first number is the face-up card and the second the sealed one: from 10 to 11, "high" is
    // right and "low" is wrong. Equal numbers have no row, as the deals keep the two apart.
    for (const Case c :
         {Case{true, 10, 11, true}, Case{true, 11, 10, false}, Case{false, 11, 10, true},
          Case{false, 10, 11, false}, Case{true, 1, 9999, true}, Case{false, 1, 9999, false}})
        EXPECT_EQ(mngHighlow::judge(c.high, c.a, c.b), c.right) << c.high << c.a << "/" << c.b;
}

}  // namespace
}  // namespace velandra::testing
