#pragma once

#include "battle/explosives/ExplosiveBarrel.h"
#include "framework/pools/IPooledObject.h"

namespace engine {
class Rigidbody;
}

namespace Grimhollow {

/// The thrown gas can (pool "GasCanBomb"): bursts at its first contact and leaves a fire behind.
class GasCanBomb : public ExplosiveBarrel, public Tolvane::IPooledObject {
public:
    static constexpr const char* PoolTag = "GasCanBomb";
    static constexpr float BurstLifetime = 2; ///< seconds the burst can stays before hiding
    static constexpr glm::vec3 ParkedAt{1000, 1000, 1000};

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::AudioSource> sfxFlight;
    bool hasSpawned = false;

    void Explode() override;
    void Reset(ResetMode mode) override;
    void OnObjectSpawn() override;
    void OnObjectDespawn() override;

protected:
    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Grimhollow
