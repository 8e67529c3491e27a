#pragma once

#include <cstdint>

namespace engine {

/// A portable seeded generator (xoshiro128**, seeded through splitmix64): the same seed gives the
/// same numbers on every platform and compiler, which the standard library's distributions do not.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint32_t NextUInt();
    /// [0, 1)
    float Value();
    /// [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// [min, max]
    float Range(float min, float max);
    bool Chance(float probability) { return Value() < probability; }

    /// The engine's shared source, for code that has no seed of its own (seeded at boot).
    static Random& Shared();

private:
    std::uint32_t s_[4];
};

} // namespace engine
