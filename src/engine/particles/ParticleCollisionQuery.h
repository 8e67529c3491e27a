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

/// The world's colliders as particles see them: the physics world's ray casts unless another query is
/// installed (a test's hand-made ground, a tool without physics).
class ParticleCollisionQuery {
public:
    virtual ~ParticleCollisionQuery() = default;
    /// The nearest hit from `origin` along the unit `direction` within `maxDistance` metres, against
    /// colliders on the layers of `layerMask`, triggers only when `hitTriggers`.
    virtual bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                         bool hitTriggers, ParticleHit& hit) = 0;

    /// The installed query, else the physics world's.
    static ParticleCollisionQuery& Current();
    /// Not owned; null goes back to the physics world.
    static void Install(ParticleCollisionQuery* query);
};

} // namespace engine
