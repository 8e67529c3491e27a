#pragma once

#include "battle/explosives/ArsenalLayers.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/pools/IPooledObject.h"
#include "weapons/projectiles/Bullet.h"
#include "weapons/projectiles/SawDeflectData.h"

#include <array>

namespace engine {
class ParticleSystem;
}

namespace Grimhollow {

class RigidMovement;

/// A pooled saw blade: flies straight, sticks into the first zombie it meets and hurts it, then
/// either bursts (by chance, and always at its third zombie) or leaps to another live zombie nearby.
class SawBehaviour : public engine::Component, public Tolvane::IPooledObject {
public:
    static constexpr const char* PoolTag = "Saw";
    static constexpr float LeapDelay = 0.1f;  ///< game seconds stuck before the leap
    static constexpr float BurstDelay = 1;    ///< game seconds stuck before the blast
    static constexpr float MaxDistance = 200; ///< metres from the player at which it is put away
    static constexpr int MaxVictims = 3;
    static constexpr int SearchSize = 10;

    engine::Ref<RigidMovement> _rigidMovement;
    std::uint32_t _zombieMask = 1u << 10;
    std::uint32_t _explosiveMask = (1u << 11) | (1u << ArsenalLayers::Barrel);
    engine::Ref<engine::AudioSource> sfxFlight, sfxBound, sfxHit, sfxExplosion;
    engine::Ref<engine::ParticleSystem> bloodEffect; ///< thrown where the blade bites
    SawDeflectData _sawDeflectData;
    int GunID = -1;
    Bullet _saw;
    int _deflectCount = 0;
    bool _isHitZombie = false;
    engine::Ref<engine::Transform> _baseParent;
    engine::Ref<ZombieHealth> zombieHp; ///< the zombie hit last

    bool AllowToMove() const { return allowToMove_; }
    void SetAllowToMove(bool allow);
    void SetFromWeapon(int gunID) { GunID = gunID; }
    void Setup(int damage, glm::vec3 direction, glm::vec3 spawnPoint, std::uint32_t targetMask,
               const ShootingMechanism::Impact& impact);
    void OnObjectSpawn() override;
    void OnObjectDespawn() override;

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void HitZombie(ZombieHealth& victim, engine::Collider& other);
    void Decide();
    void CheckingDeflect();
    engine::Routine LeapLater();
    engine::Routine BurstLater();
    void CheckExplode();

    bool allowToMove_ = false;
    std::array<engine::Collider*, SearchSize> zombiesInDeflect_{};
};

} // namespace Grimhollow
