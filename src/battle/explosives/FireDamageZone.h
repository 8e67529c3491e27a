#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/pools/IPooledObject.h"

#include <glm/vec3.hpp>

namespace engine {
class AudioSource;
}

namespace Grimhollow {

/// A pooled burning area (pool "FireEffect"): sets the zombies standing in it on fire and the barrels
/// in it off, for a few seconds.
class FireDamageZone : public engine::Component, public Tolvane::IPooledObject {
public:
    static constexpr const char* PoolTag = "FireEffect";
    static constexpr float BurnOutSeconds = 0.25f; ///< the burn-out sound starts this long before the end

    int damage = 100;
    float damageCastingInterval = 2; ///< seconds between burn ticks
    float burningDuration = 3;       ///< seconds a touched zombie burns; 0 keeps the zombie's own
    float maxLifeTime = 3;           ///< seconds the area burns
    float lifeTime = 5;
    engine::Ref<engine::AudioSource> sfxBurning;
    engine::Ref<engine::AudioSource> sfxBout;
    bool canDealDamage = false;

    void OnObjectSpawn() override;
    void OnObjectDespawn() override;

protected:
    void OnUpdate() override;
    void OnTriggerStay(engine::Collider& other) override;
};

/// Takes a burning area from its pool at `position` and lights it; nothing without the pool.
void SpawnFireZone(glm::vec3 position);

} // namespace Grimhollow
