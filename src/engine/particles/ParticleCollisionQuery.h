#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

class GameObject;

/// Where a particle's path met the world.
struct ParticleHit {
    glm::vec3 point{0};
    glm::vec3 normal{0, 1, 0};
    float distance = 0;
    GameObject* object = nullptr; ///< the object of the collider that was hit
};

/// The world's colliders as particles see them. The physics layer implements it with a ray cast and the
/// application installs it; without one, particles fly through everything.
class ParticleCollisionQuery {
public:
    virtual ~ParticleCollisionQuery() = default;
    /// The nearest hit from `origin` along the unit `direction` within `maxDistance` metres, against
    /// colliders on the layers of `layerMask`.
    virtual bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                         ParticleHit& hit) = 0;

    static ParticleCollisionQuery* Current();
    /// Not owned; pass null to remove.
    static void Install(ParticleCollisionQuery* query);
};

} // namespace engine
