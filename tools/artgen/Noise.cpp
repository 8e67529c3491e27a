/*
 * Hashes integer grid corners into repeatable values and blends the eight around a point into
 * smooth noise, which Fbm layers at rising frequency and falling strength.
 */
#include "Noise.hpp"
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>

namespace artgen {
namespace {

float Lattice(int x, int y, int z, unsigned seed) {
    uint32_t h =
        uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(z) * 83492791u ^ seed * 2654435761u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return float(h & 0xFFFFFF) / float(0xFFFFFF);
}

float Fade(float t) {
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

float ValueNoise(glm::vec3 p, unsigned seed) {
    // Floor rather than a plain cast: -0.3 gives cell -1 and fraction 0.7, where truncation would
    // give cell 0 and a negative fraction.
    glm::vec3 f = glm::floor(p);
    int x = int(f.x), y = int(f.y), z = int(f.z);
    glm::vec3 t = p - f;
    float u = Fade(t.x), v = Fade(t.y), w = Fade(t.z);
    auto lerp = [](float a, float b, float k) { return a + (b - a) * k; };
    float c00 = lerp(Lattice(x, y, z, seed), Lattice(x + 1, y, z, seed), u);
    float c10 = lerp(Lattice(x, y + 1, z, seed), Lattice(x + 1, y + 1, z, seed), u);
    float c01 = lerp(Lattice(x, y, z + 1, seed), Lattice(x + 1, y, z + 1, seed), u);
    float c11 = lerp(Lattice(x, y + 1, z + 1, seed), Lattice(x + 1, y + 1, z + 1, seed), u);
    return lerp(lerp(c00, c10, v), lerp(c01, c11, v), w);
}

float Fbm(glm::vec3 p, unsigned seed) {
    float sum = 0.0f, amp = 0.5f, norm = 0.0f;
    for (int i = 0; i < 4; ++i) {
        sum += amp * ValueNoise(p, seed + unsigned(i) * 101u);
        norm += amp;
        amp *= 0.5f;
        p = p * 2.03f + glm::vec3(17.1f, 3.7f, 9.2f);
    }
    // The four weights add up to 0.9375, so the division brings the sum back to the full 0 to 1
    // range.
    return sum / norm;
}

} // namespace artgen
