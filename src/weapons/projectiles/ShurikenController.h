#pragma once

#include "battle/explosives/ArsenalLayers.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/pools/IPooledObject.h"
#include "weapons/projectiles/Bullet.h"

namespace engine {
class ParticleSystem;
}

namespace Grimhollow {

class GunSpec;
class RigidMovement;
class Zombie;

/// A pooled throwing star: flies straight, hurts the hit box it touches, bursts barrels, hurts a
/// boss's objects and weak spots, and is put away at its first real contact.
class ShurikenController : public engine::Component, public Tolvane::IPooledObject {
public:
    static constexpr const char* PoolTag = "Shuriken";
    static constexpr float MaxDistance = 100; ///< metres from the player at which it is put away

    engine::Ref<Zombie> _targetZombie;
    engine::Ref<RigidMovement> _rigidMovement;
    std::uint32_t _zombieMask = 1u << 10;
    std::uint32_t _explosiveMask = (1u << 11) | (1u << ArsenalLayers::Barrel);
    engine::Ref<engine::AudioSource> sfxFlight, sfxExplosion;
    engine::Ref<engine::ParticleSystem> _bloodEffect;
    Bullet _shuriken;
    engine::Ref<GunSpec> _gunSpec;

    bool AllowToMove() const { return allowToMove_; }
    void SetAllowToMove(bool allow);
    void Setup(int damage, glm::vec3 direction, glm::vec3 spawnPoint, std::uint32_t targetMask,
               const ShootingMechanism::Impact& impact, Zombie* zombie, GunSpec& gunSpec,
               engine::ParticleSystem* bloodEffect);
    void OnObjectSpawn() override;
    void OnObjectDespawn() override;

protected:
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Contact(engine::Collider& other);
    /// True when the star met a hit box (and is spent).
    bool HitZombie(engine::GameObject& touched);

    bool allowToMove_ = false;
};

} // namespace Grimhollow
