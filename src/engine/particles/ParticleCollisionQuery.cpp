/*
 * Routes particle ray casts to the physics world by default, or to a replacement while one is
 * installed. The choice is made at each Current() call, so installing or removing a query takes
 * effect at the next call.
 */
#include "engine/particles/ParticleCollisionQuery.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

/// Particle collisions through the physics world's ray casts.
class PhysicsQuery final : public ParticleCollisionQuery {
public:
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                 bool hitTriggers, ParticleHit& hit) override {
        RaycastHit found;
        auto triggers = hitTriggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
        if (!Physics::Raycast(origin, direction, found, maxDistance, layerMask, triggers)) {
            return false;
        }
        hit = {found.point, found.normal, found.distance, &found.gameObject()};
        return true;
    }
};

ParticleCollisionQuery* installedQuery = nullptr;

} // namespace

ParticleCollisionQuery& ParticleCollisionQuery::Current() {
    static PhysicsQuery physics;
    return installedQuery != nullptr ? *installedQuery : physics;
}

// Stores the bare pointer, so the caller must keep the query alive until another, or null, is
// installed.
void ParticleCollisionQuery::Install(ParticleCollisionQuery* query) {
    installedQuery = query;
}

} // namespace engine
