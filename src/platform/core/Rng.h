// Rng: the engine's uniform random generator, the one source game flows draw from.
// Injectable so that a headless run repeats exactly from a seed.
#pragma once

#include <cstdint>

namespace velandra {

class Rng {
public:
    virtual ~Rng() = default;
    // Uniform integer in [min, maxExclusive); returns min when the range is empty.
    virtual int rangeInt(int min, int maxExclusive) = 0;
    // Uniform float in [min, max] (both ends reachable).
    virtual float rangeFloat(float min, float max) = 0;
    // Uniform float in [0, 1].
    virtual float value() = 0;
};

// xoshiro128** seeded through splitmix64: small, fast, and the same sequence on every machine.
class SeededRng final : public Rng {
public:
    explicit SeededRng(uint64_t seed = 1);
    void seed(uint64_t seed);
    uint32_t nextU32();
    int rangeInt(int min, int maxExclusive) override;
    float rangeFloat(float min, float max) override;
    float value() override;

private:
    uint32_t s_[4];
};

}  // namespace velandra
