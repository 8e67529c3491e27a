#pragma once

#include "battle/wave/IResetable.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace engine {
class AudioSource;
class Collider;
class Light;
class ParticleSystem;
} // namespace engine

namespace Grimhollow {

class Zombie;

/// The blast shared by everything that blows up: barrels, gas cans, the saw's blast, rockets and
/// fireworks. It hurts every live zombie in its radius, throws the killed ones about as rag dolls and
/// tells the kill feedback about multi-kills.
class Explosive : public engine::Component, public IResetable {
public:
    /// Most colliders one blast looks at; the rest of a crowd is spared rather than allocated for.
    static constexpr int MaxHits = 64;
    static constexpr float ExplodedLifetime = 5; ///< seconds an exploded object stays before hiding
    static constexpr float UpwardsModifier = 3;  ///< metres: how much the blast lifts the bodies

    engine::Ref<engine::ParticleSystem> effect;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Light> flashLight;
    int lightIntensity = 1000;
    float duration = 0.5f; ///< seconds the flash takes to fade
    int damage = 0;
    float explosionRadius = 3;    ///< metres of damage, push and breakage
    float explosionForce = 20000; ///< newtons on a dead zombie's limbs
    engine::Ref<engine::Collider> explosiveCollider;
    int GunID = -1;
    float count = 0;    ///< seconds of flash left
    float lifeTime = 0; ///< seconds until the exploded object hides itself

    bool IsExploded() const { return isExploded_; }
    void SetFromWeapon(int gunID) { GunID = gunID; }
    /// The colliders the last blast overlapped; entries may be cleared by those who handled them.
    std::array<engine::Collider*, MaxHits>& HitColliders() { return hitColliders_; }
    int HitCount() const { return hitCount_; }
    /// Zombies the last blast killed, each once.
    const std::vector<engine::Ref<Zombie>>& KilledZombies() const { return killed_; }

    virtual void Explode();
    void Reset(ResetMode mode) override;
    virtual void Hide();

protected:
    void OnStart() override;
    void OnUpdate() override;
    /// Explodes every unexploded barrel the blast overlapped and clears its entry.
    void ExplodeBarrels();

private:
    void HurtZombies();
    static void ThrowBody(Zombie& zombie, glm::vec3 from, float force, float radius);

    bool isExploded_ = false;
    std::array<engine::Collider*, MaxHits> hitColliders_{};
    int hitCount_ = 0;
    std::vector<engine::Ref<Zombie>> killed_;
};

} // namespace Grimhollow
