// Card catalogue: rarity of every number, primes, pack membership, secret cards and names.
#include <array>
#include <string>

#include "CardsFixture.h"
#include "cards/cardDat.h"

namespace velandra::testing {
namespace {

// Pins the fixed data about card numbers: the rarity of each one, the prime table, which numbers
// belong to which pack, and pack names and secret numbers. Whole-range scans compare counts, sums
// and a separate prime test with the catalogue, and short case lists cover the borders and numbers
// or codes out of range. Most of it is pure lookup and needs no save; the prime draw and the pack
// names use the fixture, for its scripted rng and its fresh state.
constexpr int NR = cardInfo::GCRARE_NR, R = cardInfo::GCRARE_R, SR = cardInfo::GCRARE_SR,
              SS = cardInfo::GCRARE_SS, SSS = cardInfo::GCRARE_SSS, SEC = cardInfo::GCRARE_SECRET;

// Reference for the stored table, found by trial division up to the square root. The first test is
// needed because the loop does not run for n below 4 and would call 1, 0 and negative numbers
// prime.
bool trialPrime(int n) {
    if (n < 2) return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

TEST(CardRarity, CountsPerRarity) {
    std::array<int, cardInfo::GCRARE_MAX> count{};
    std::array<long, cardInfo::GCRARE_MAX> sum{};
    for (int n = 1; n <= cardInfo::ALLCARD_MAX; ++n) {
        const int r = cardDat::cnumRare(n);
        // Both bounds are asserted before r is used as an index into count and sum.
        ASSERT_GE(r, NR);
        ASSERT_LE(r, SEC);
        ++count[r];
        sum[r] += n;
    }
    // The six counts add up to 9999, so each card has exactly one rarity. Two entries swapped
    // between rarities would leave them unchanged, which is why sums are compared as well.
    EXPECT_EQ(count, (std::array<int, 6>{7626, 1846, 282, 147, 79, 19}));
    // Sums of the published super rare, double S and triple S lists catch a single wrong entry.
    EXPECT_EQ(sum[SR], 1035448);
    EXPECT_EQ(sum[SS], 483329);
    EXPECT_EQ(sum[SSS], 271445);
    EXPECT_EQ(sum[SEC],
              1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 11 + 13 + 19 + 31 + 37 + 43 + 59 + 73 + 83 + 97);
}

TEST(CardRarity, RareSpreadOverTheRange) {
    std::array<int, 10> perThousand{};
    std::string below100;
    for (int n = 1; n <= cardInfo::ALLCARD_MAX; ++n) {
        if (cardDat::cnumRare(n) != R) continue;
        // The bucket is the thousands digit: bucket 0 holds cards 1 to 999, bucket 9 those from
        // 9000 to 9999. The ten expected values add up to the 1846 rares counted above.
        ++perThousand[n / 1000];
        if (n < 100) below100 += std::to_string(n) + " ";
    }
    EXPECT_EQ(perThousand, (std::array<int, 10>{258, 164, 163, 165, 182, 173, 200, 185, 171, 185}));
    EXPECT_EQ(below100, "14 22 30 36 40 42 44 51 52 53 60 64 69 70 72 84 91 95 ");
}

TEST(CardRarity, NumbersAndClamping) {
    // Numbers outside 1 to 9999 are read as the nearest card: 0 and -50 give the rarity of card 1,
    // and 10000 that of card 9999.
    const struct {
        int num, rare;
    } cases[] = {
        {0, SEC},    {-50, SEC},   {1, SEC},    {83, SEC}, {97, SEC}, {10, SSS},  {100, SSS},
        {9999, SSS}, {10000, SSS}, {9973, SSS}, {12, SSS}, {17, SS},  {9997, SS}, {15, SR},
        {9990, SR},  {14, R},      {95, R},     {20, SR},  {26, NR},  {27, NR},   {98, SR},
        {99, SS},    {101, SS},    {102, NR},   {103, R},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cardDat::cnumRare(c.num), c.rare) << "card " << c.num;
}

TEST(CardRarity, StoredTableKeepsSecretsAsTripleS) {
    // Indexed by card number, so it has 10000 entries and entry 0 is no card. cnumRare lifts the
    // 19 secrets from SSS to SECRET on top of it. The highest secret is 97, so from 100 on both
    // must agree.
    const auto stored = cardDat::card_rare_data();
    ASSERT_EQ(stored.size(), 10000u);
    EXPECT_EQ(stored[0], 0);
    for (int n = 1; n < 100; ++n)
        if (cardDat::cnumRare(n) == SEC) {
            EXPECT_EQ(stored[n], SSS) << "card " << n;
        }
    for (int n = 100; n <= cardInfo::ALLCARD_MAX; ++n)
        ASSERT_EQ(stored[n], cardDat::cnumRare(n)) << "card " << n;
}

TEST(CardPrimes, TableAndCheck) {
    const auto primes = cardDat::prime_9999_num();
    ASSERT_EQ(primes.size(), 1229u);
    EXPECT_EQ(primes.front(), 2);
    EXPECT_EQ(primes.back(), 9973);
    // Strictly rising order also rules out duplicates.
    for (size_t i = 1; i < primes.size(); ++i)
        ASSERT_LT(primes[i - 1], primes[i]);
    // Starts below zero to cover negative numbers, 0 and 1, none of which is prime.
    for (int n = -3; n < 10000; ++n)
        ASSERT_EQ(cardDat::cnumPrimeChk(n), trialPrime(n)) << n;
    // Past the table nothing counts as prime, a prime such as 10007 included.
    for (int n : {10007, 10009, 10000, 20000, 2147483647})
        EXPECT_FALSE(cardDat::cnumPrimeChk(n));
}

class CardPrimeDraw : public CardsTest {};

TEST_F(CardPrimeDraw, IndexesThePrimeTable) {
    // The values are positions in the table of 1229 primes: 0 is the first, 2, and 1228 the last,
    // 9973. When they are used up, the 2000 draws below come from the seeded generator.
    rng_.push({0, 1228, 1});
    EXPECT_EQ(cardDat::getRndPrime(), 2);
    EXPECT_EQ(cardDat::getRndPrime(), 9973);
    EXPECT_EQ(cardDat::getRndPrime(), 3);
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(cardDat::cnumPrimeChk(cardDat::getRndPrime()));
}

TEST(CardPacks, SizesAndEveryRarity) {
    // In pack order. A pack of multiples of k has 9999 / k members, rounded down: 120 for 83, 1428
    // for 7. The last two are the primes, 1229, and the odd numbers, 5000.
    const int sizes[] = {120,  169, 1428, 136, 270, 1666, 322,  1249, 1111, 232,
                         2499, 526, 1999, 909, 769, 103,  4999, 1229, 5000};
    for (int p = 0; p < int(GCPACK::MAX); ++p) {
        const GCPACK pack = GCPACK(p);
        int members = 0;
        std::array<int, cardInfo::GCRARE_MAX> perRare{};
        for (int n = 1; n <= cardInfo::ALLCARD_MAX; ++n) {
            if (!cardInfo::packChkNum(pack, n)) continue;
            ++members;
            ++perRare[cardDat::cnumRare(n)];
        }
        EXPECT_EQ(members, sizes[p]) << "pack " << p;
        for (int r = 0; r < cardInfo::GCRARE_MAX; ++r)
            EXPECT_GT(perRare[r], 0) << "pack " << p << " rarity " << r;
        const int secret = cardInfo::packMasterNum(pack);
        EXPECT_TRUE(cardInfo::packChkNum(pack, secret)) << "pack " << p;
        EXPECT_EQ(cardDat::cnumRare(secret), SEC) << "pack " << p;
    }
    // A code that names no pack sets no limit, so even 0 and 12345 count as members.
    for (GCPACK other : {GCPACK::NO, GCPACK::MAX, GCPACK::FAVORITE, GCPACK::END, GCPACK(500)}) {
        for (int n : {1, 2, 9999, 12345, 0})
            EXPECT_TRUE(cardInfo::packChkNum(other, n));
    }
}

TEST(CardPacks, MembershipCases) {
    // P2 accepts 0 because membership is a plain multiple test, without a range check. 9991 is 97
    // * 103, the last multiple of 97 in the range.
    const struct {
        GCPACK pack;
        int num;
        bool member;
    } cases[] = {
        {GCPACK::PRIME, 1, false}, {GCPACK::PRIME, 2, true},   {GCPACK::PRIME, 9973, true},
        {GCPACK::P2, 0, true},     {GCPACK::P2, 7, false},     {GCPACK::P1, 9999, true},
        {GCPACK::P1, 12, false},   {GCPACK::P97, 9991, true},  {GCPACK::P97, 9992, false},
        {GCPACK::P6, 12, true},    {GCPACK::P4, 12, true},     {GCPACK::P83, 83, true},
        {GCPACK::P83, 84, false},  {GCPACK::MAX, 12345, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cardInfo::packChkNum(c.pack, c.num), c.member)
            << "pack " << int(c.pack) << " card " << c.num;
}

TEST(CardPacks, SecretNumbers) {
    // Indexed by pack code. The loop goes both ways, from pack to secret number and back, so the
    // two lookups cannot drift apart.
    const int secrets[] = {83, 59, 7, 73, 37, 6, 31, 8, 9, 43, 4, 19, 5, 11, 13, 97, 2, 3, 1};
    for (int p = 0; p < int(GCPACK::MAX); ++p) {
        EXPECT_EQ(cardInfo::packMasterNum(GCPACK(p)), secrets[p]) << "pack " << p;
        EXPECT_EQ(cardInfo::packSecretNumchk(secrets[p]), GCPACK(p)) << "pack " << p;
    }
    for (GCPACK other : {GCPACK::NO, GCPACK::MAX, GCPACK::FAVORITE, GCPACK(-77), GCPACK(4000)})
        EXPECT_EQ(cardInfo::packMasterNum(other), 2);

    // A number that is no pack's secret, such as 100, 50 or 0, falls back to P83, which is pack 0.
    const struct {
        int num;
        GCPACK pack;
    } lookups[] = {{97, GCPACK::P97},  {3, GCPACK::PRIME}, {83, GCPACK::P83},
                   {100, GCPACK::P83}, {50, GCPACK::P83},  {0, GCPACK::P83}};
    for (const auto& c : lookups)
        EXPECT_EQ(cardInfo::packSecretNumchk(c.num), c.pack) << c.num;

    // P7 accepts its own 7 and refuses 83, the secret of P83. MAX refuses 2, although
    // packMasterNum answers 2 for it.
    const struct {
        GCPACK pack;
        int num;
        bool ok;
    } masters[] = {{GCPACK::PRIME, 7, false}, {GCPACK::PRIME, 3, true}, {GCPACK::PRIME, 101, true},
                   {GCPACK::PRIME, 50, true}, {GCPACK::P7, 7, true},    {GCPACK::P7, 83, false},
                   {GCPACK::MAX, 2, false},   {GCPACK::P2, 2, true}};
    for (const auto& c : masters)
        EXPECT_EQ(cardInfo::packMasterChk(c.pack, c.num), c.ok)
            << "pack " << int(c.pack) << " card " << c.num;
}

class CardPackNames : public CardsTest {};

TEST_F(CardPackNames, ByCodeAndLanguage) {
    const struct {
        GCPACK code;
        const char* jp;
        const char* en;
    } cases[] = {
        {GCPACK::P83, "電子の眷属", "Electroninc Pedigree"},
        {GCPACK::P1, "歪みを求めし数・奇", "The Number of Distortion - ODD"},
        {GCPACK::MAX, "All Packs", "All Packs"},
        {GCPACK::FAVORITE, "Favorite", "Favorite"},
        {GCPACK::END, "電子の眷属", "Electroninc Pedigree"},  // wraps to pack 0
        {GCPACK(22), "鍛錬された五肢", "Exercise Body"},
        {GCPACK::NO, "Favorite", "Favorite"},  // negative codes wrap too
    };
    for (const auto& c : cases) {
        // The language is a shared flag read during the lookup, so it has to be set before each
        // call.
        gmDat::now_lang_jp = true;
        EXPECT_EQ(cardInfo::packNameGet(c.code), c.jp) << "code " << int(c.code);
        gmDat::now_lang_jp = false;
        EXPECT_EQ(cardInfo::packNameGet(c.code), c.en) << "code " << int(c.code);
    }
}

}  // namespace
}  // namespace velandra::testing
