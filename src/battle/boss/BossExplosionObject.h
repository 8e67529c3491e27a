#pragma once

#include "battle/boss/BossObject.h"

#include <array>
#include <map>
#include <vector>

namespace engine {
class MeshRenderer;
class ParticleSystem;
} // namespace engine

namespace Grimhollow {

class Zombie;

/// A thrown or held barrel, or a ham leg carrying one: shot down, it bursts and hurts the zombies round
/// it, the boss too, once for every one of their colliders in reach.
class BossExplosionObject : public BossObject {
public:
    static constexpr int MaxHits = 96; ///< colliders one blast can see; a crowd of bosses and zombies

    engine::Ref<engine::ParticleSystem> explosion;
    std::vector<engine::Ref<engine::MeshRenderer>> meshes;
    std::array<engine::Collider*, MaxHits> hitColliders{};
    std::map<const Zombie*, engine::Ref<Zombie>> _dictKilledZombies; ///< the last blast's kills, once each
    float explosionRadius = 3;                                       ///< metres
    float explosionForce = 20000;                                    ///< on the bodies of zombies it kills
    engine::Ref<engine::AudioSource> sfxExplosion;

    void ObjectHadDestroy() override;
    /// Hurts the zombies in reach and reports the kills; returns how many it killed.
    int ExplodeZombies();

protected:
    void OnEnabled() override;

private:
    void HurtBoss(Zombie& boss);
};

} // namespace Grimhollow
