#pragma once
#include <cstdint>

namespace artgen {

/// Splitmix64: tiny, fast and identical on every platform, so a seed always gives the same asset bytes.
class Rng {
public:
    explicit Rng(uint64_t seed) : state(seed) {}

    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1).
    float Uniform() { return float(Next() >> 40) * (1.0f / 16777216.0f); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
    /// Uniform in [-1, 1): the usual shape of a jitter.
    float Signed() { return Range(-1.0f, 1.0f); }

private:
    uint64_t state;
};

} // namespace artgen
