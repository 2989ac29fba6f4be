// Rng: the seeded generator (splitmix64 seeding, xoshiro128** steps) and its ranges.
#include "platform/core/Rng.h"

namespace velandra {

namespace {
// Expands a 64-bit seed into four 32-bit words of state and advances them one step per draw. The
// integer and float ranges all take their bits from that draw, so the order of calls decides the
// results.
uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

SeededRng::SeededRng(uint64_t s) { seed(s); }

void SeededRng::seed(uint64_t s) {
    uint64_t a = splitmix64(s), b = splitmix64(s);
    s_[0] = uint32_t(a);
    s_[1] = uint32_t(a >> 32);
    s_[2] = uint32_t(b);
    s_[3] = uint32_t(b >> 32);
}

uint32_t SeededRng::nextU32() {
    const uint32_t result = rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int SeededRng::rangeInt(int min, int maxExclusive) {
    // An empty range uses up no draw.
    if (maxExclusive <= min) return min;
    // Widened first, since the difference of two ints can overflow. With a span of 6, a draw of
    // 0x80000000 gives min + 3.
    const uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(min));
    // Multiply-shift keeps the bias below 2^-32 for every span the game uses.
    return int(int64_t(min) + int64_t((uint64_t(nextU32()) * span) >> 32));
}

// 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the largest draw reach 1.
float SeededRng::value() { return float(nextU32() >> 8) / float((1u << 24) - 1); }

float SeededRng::rangeFloat(float min, float max) { return min + (max - min) * value(); }

}  // namespace velandra
