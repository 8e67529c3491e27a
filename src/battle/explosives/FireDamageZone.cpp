/*
 * Takes fire areas from the pool and runs their short life. Spawning arms the damage and refills
 * the timer, each update counts it down, and the trigger callback harms whatever stays inside
 * while canDealDamage holds. That flag is the link between timer and trigger: it drops once the
 * time is used up.
 */
#include "battle/explosives/FireDamageZone.h"

#include "battle/explosives/ExplosiveBarrel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "framework/pools/ObjectPooler.h"
#include "weapons/flame/FlameImpact.h"
#include "weapons/guns/WeaponSound.h"

#include <glm/gtc/quaternion.hpp>

namespace Grimhollow {

void SpawnFireZone(glm::vec3 position) {
    auto* pools = Tolvane::ObjectPooler::Instance();
    if (pools == nullptr) {
        return;
    }
    engine::GameObject* fire =
        pools->SpawnFromPool(FireDamageZone::PoolTag, position, glm::quat(1, 0, 0, 0), true);
    if (fire == nullptr) {
        return;
    }
    fire->SetActive(true);
    if (auto* particles = fire->GetComponentInChildren<engine::ParticleSystem>()) {
        particles->Play();
    }
}

void FireDamageZone::OnObjectSpawn() {
    canDealDamage = true;
    // Refilled on each spawn, since a reused area comes back with its timer run down.
    lifeTime = maxLifeTime;
    PlayWeaponSound(sfxBurning.Get());
}

void FireDamageZone::OnObjectDespawn() {
    if (sfxBurning) {
        sfxBurning->Stop();
    }
}

void FireDamageZone::OnUpdate() {
    if (lifeTime <= 0) {
        return;
    }
    lifeTime -= engine::Time::Delta();
    // With 3 seconds of life the burning loop gives way to the burn-out sound after about 2.75.
    // The IsPlaying test keeps later frames from restarting a sound still running.
    if (lifeTime < BurnOutSeconds) {
        if (sfxBurning) {
            sfxBurning->Stop();
        }
        if (sfxBout && !sfxBout->IsPlaying()) {
            PlayWeaponSound(sfxBout.Get());
        }
    }
    if (lifeTime <= 0) {
        canDealDamage = false;
    }
}

void FireDamageZone::OnTriggerStay(engine::Collider& other) {
    if (!canDealDamage) {
        return;
    }
    if (FlameImpact* burn = FlameImpact::Of(other.gameObject())) {
        burn->StartBurning(damage, damageCastingInterval, burningDuration);
    }
    // The IsExploded test matters because this callback repeats while the barrel stays inside.
    if (auto* barrel = other.gameObject().GetComponent<ExplosiveBarrel>(); barrel && !barrel->IsExploded()) {
        barrel->Explode();
    }
}

} // namespace Grimhollow
