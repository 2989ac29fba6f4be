// cardDat: the constant card tables (primes below 10000, the stored rarity of every number)
// and the pure queries on them. Everything is built at compile time and never changes.
#pragma once

#include <cstdint>
#include <span>

namespace velandra {

class cardDat {
public:
    static constexpr int PRIME_9999_NUM = 1229;  // primes below 10000
    static constexpr int CARD_RARE_DATA_NUM = 10000;

    // Effective rarity 0-5 of a card number; numbers outside 1-9999 are clamped first.
    static int cnumRare(int num);
    static bool cnumPrimeChk(int num);
    // A prime below 10000, uniformly, through libGame::rand.
    static int getRndPrime();

    // All primes below 10000, ascending.
    static std::span<const int16_t> prime_9999_num();
    // Stored rarity 0-4 per card number (entry 0 and the secret numbers are never read).
    static std::span<const int8_t> card_rare_data();
};

}  // namespace velandra
