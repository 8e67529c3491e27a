#pragma once

#include "battle/explosives/Explosive.h"
#include "framework/pools/IPooledObject.h"

namespace engine {
class MeshRenderer;
class Rigidbody;
} // namespace engine

namespace Grimhollow {

/// A pooled rocket: flies straight along its forward axis and bursts at its first trigger contact.
/// Handed out again by its pool, it is shown and armed again.
class Rocket : public Explosive, public Tolvane::IPooledObject {
public:
    float speed = 30; ///< metres a second
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::MeshRenderer> rocketRenderer;
    engine::Ref<engine::AudioSource> sfxFlight;

    void Explode() override;
    void Reset(ResetMode mode) override;
    void Hide() override;
    void OnObjectSpawn() override;
    void OnObjectDespawn() override {}

protected:
    void OnEnabled() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A rocket that also leaves a burning area where it bursts.
class RocketM202 : public Rocket {
public:
    void Explode() override;
};

} // namespace Grimhollow
