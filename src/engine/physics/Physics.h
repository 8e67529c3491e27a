#pragma once

#include "engine/physics/RaycastHit.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace engine {

/// Whether a query sees triggers; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

/// The scene queries and the layer collision matrix. Layers are GameObject::layer, 0 to 31; a mask has
/// bit n set for layer n. Queries see the world as it stood after the last step, with moved static
/// colliders already placed.
class Physics {
public:
    static constexpr std::uint32_t AllLayers = 0xffffffffu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// Whether colliders on layers a and b can touch (contacts and triggers). All pairs meet by default.
    /// Changing it refreshes every pair at the next step.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// The layers that layer `layer` meets.
    static std::uint32_t CollisionMask(int layer);
    static inline bool queriesHitTriggers = true;

    /// The closest hit along the ray, within `maxDistance` metres. `direction` need not be unit length.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        std::uint32_t layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider the ray passes, one hit each (its first), nearest first. Fills at most
    /// `results.size()` entries without allocating and returns how many.
    static int RaycastNonAlloc(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results,
                               float maxDistance = Infinity, std::uint32_t layerMask = AllLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit>
    RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
               std::uint32_t layerMask = AllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The ray from `start` to `end`.
    static bool Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, std::uint32_t layerMask = AllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// A ball of `radius` swept along the ray. Colliders it overlaps at the start are not reported.
    static bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                           float maxDistance = Infinity, std::uint32_t layerMask = AllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Every collider touching the ball or box, in creation order, each once.
    static int OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results,
                                     std::uint32_t layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*>
    OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask = AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*>
    OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation,
               std::uint32_t layerMask = AllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// World gravity in m/s².
    static void SetGravity(glm::vec3 gravity);
    static glm::vec3 Gravity();
    /// Advances the world by one fixed step now. The frame loop does this in FramePhase::FixedStep;
    /// tools and tests without a frame loop call it themselves.
    static void Simulate(float seconds);
};

} // namespace engine
