#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Random;

/// Where new particles start and which way they fly, in the emitter's own space.
struct ParticleShape {
    enum class Kind {
        Point,  ///< from the origin, along +Z
        Cone,   ///< from a disc of `radius` in the XY plane, within `angle` of +Z (the emitter's forward)
        Sphere, ///< from within a ball of `radius`, outwards
    };
    Kind kind = Kind::Cone;
    float angle = 25;    ///< degrees from +Z, cone only
    float radius = 0.1f; ///< metres; 0 emits from the centre
    /// Sphere only: from the surface instead of the whole volume.
    bool surfaceOnly = false;

    /// A start position and a unit direction.
    void Sample(Random& random, glm::vec3& position, glm::vec3& direction) const;
};

} // namespace engine
