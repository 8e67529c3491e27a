#pragma once

#include <glm/vec4.hpp>

namespace engine {

class Random;

/// A value drawn uniformly between two bounds for each new particle; equal bounds give a constant.
struct FloatRange {
    float min = 0;
    float max = 0;
    FloatRange() = default;
    FloatRange(float constant) : min(constant), max(constant) {}
    FloatRange(float low, float high) : min(low), max(high) {}
    float Draw(Random& random) const;
};

/// A colour drawn between two colours (linear RGBA, 0 to 1) for each new particle.
struct ColourRange {
    glm::vec4 min{1};
    glm::vec4 max{1};
    ColourRange() = default;
    ColourRange(glm::vec4 constant) : min(constant), max(constant) {}
    ColourRange(glm::vec4 low, glm::vec4 high) : min(low), max(high) {}
    glm::vec4 Draw(Random& random) const;
};

} // namespace engine
