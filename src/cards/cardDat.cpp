// cardDat: the prime and rarity tables, built by the compiler from the frozen lists.
#include "cards/cardDat.h"

#include <array>

#include "cards/cardInfo.h"
#include "cards/cardRareTable.h"
#include "toolkit/libGame.h"

namespace velandra {

namespace {

constexpr int kPrimeLimit = 10000;

constexpr std::array<bool, kPrimeLimit> makeSieve() {
    std::array<bool, kPrimeLimit> prime{};
    for (int n = 2; n < kPrimeLimit; ++n)
        prime[n] = true;
    for (int n = 2; n * n < kPrimeLimit; ++n) {
        if (!prime[n]) continue;
        for (int m = n * n; m < kPrimeLimit; m += n)
            prime[m] = false;
    }
    return prime;
}

constexpr auto kIsPrime = makeSieve();

constexpr std::array<int16_t, cardDat::PRIME_9999_NUM> makePrimes() {
    std::array<int16_t, cardDat::PRIME_9999_NUM> primes{};
    int count = 0;
    for (int n = 2; n < kPrimeLimit; ++n)
        if (kIsPrime[n]) primes[count++] = int16_t(n);
    return primes;
}

template <std::size_t N>
constexpr void markRare(std::array<int8_t, cardDat::CARD_RARE_DATA_NUM>& table,
                        const std::array<uint16_t, N>& nums, int rare) {
    for (uint16_t n : nums)
        table[n] = int8_t(rare);
}

constexpr std::array<int8_t, cardDat::CARD_RARE_DATA_NUM> makeRareData() {
    std::array<int8_t, cardDat::CARD_RARE_DATA_NUM> table{};
    markRare(table, cardrare::kRareNums, cardInfo::GCRARE_R);
    markRare(table, cardrare::kSuperRareNums, cardInfo::GCRARE_SR);
    markRare(table, cardrare::kDoubleSNums, cardInfo::GCRARE_SS);
    markRare(table, cardrare::kTripleSNums, cardInfo::GCRARE_SSS);
    // The secret numbers are stored as triple S; cnumRare derives the secret rarity.
    markRare(table, cardrare::kPackMasterNums, cardInfo::GCRARE_SSS);
    return table;
}

// Secret numbers are all below 100.
constexpr int kSecretBelow = 100;

constexpr std::array<bool, kSecretBelow> makeSecretMask() {
    std::array<bool, kSecretBelow> mask{};
    for (uint16_t n : cardrare::kPackMasterNums)
        mask[n] = true;
    return mask;
}

constexpr auto kPrimes = makePrimes();
constexpr auto kRareData = makeRareData();
constexpr auto kSecretMask = makeSecretMask();
static_assert(kPrimes[cardDat::PRIME_9999_NUM - 1] == 9973);

}  // namespace

int cardDat::cnumRare(int num) {
    if (num < 1) num = 1;
    if (num > cardInfo::ALLCARD_MAX) num = cardInfo::ALLCARD_MAX;
    if (num < kSecretBelow && kSecretMask[num]) return cardInfo::GCRARE_SECRET;
    return kRareData[num];
}

// Only numbers in the prime table count as prime: a number past it is composite or unknown,
// and the game treats both as not prime.
bool cardDat::cnumPrimeChk(int num) {
    return num >= 2 && num < kPrimeLimit && kIsPrime[num];
}

int cardDat::getRndPrime() {
    return kPrimes[libGame::rand(PRIME_9999_NUM)];
}

std::span<const int16_t> cardDat::prime_9999_num() {
    return kPrimes;
}

std::span<const int8_t> cardDat::card_rare_data() {
    return kRareData;
}

}  // namespace velandra
