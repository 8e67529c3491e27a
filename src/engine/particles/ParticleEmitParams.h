#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>

namespace engine {

/// Per-particle overrides for ParticleSystem::Emit; what is left empty comes from the system's settings.
/// Positions and velocities are in the system's simulation space: relative to the emitter when it
/// simulates locally, world coordinates when it simulates in the world.
struct ParticleEmitParams {
    std::optional<glm::vec3> position;
    /// With a position: the shape's start offset is added to it, as if the shape stood there.
    bool applyShapeToPosition = false;
    std::optional<glm::vec3> velocity;
    std::optional<glm::vec4> startColour;
    std::optional<float> startSize;
    std::optional<float> startLifetime; ///< seconds
    std::optional<float> rotation;      ///< degrees about the view axis
};

} // namespace engine
