#pragma once
#include <glm/vec3.hpp>

namespace artgen {

/// Smooth value noise in [0, 1], a pure function of position and seed.
float ValueNoise(glm::vec3 p, unsigned seed);
/// Four octaves of value noise in [0, 1]; the patterns of tears, stains and grime.
float Fbm(glm::vec3 p, unsigned seed);

} // namespace artgen
