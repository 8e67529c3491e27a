/*
 * Drives the thrown can through its pooled life: parked and inert, live in flight, burst, parked
 * again. The hasSpawned flag gates Reset, so a can that is not out of the pool ignores resets.
 */
#include "battle/explosives/GasCanBomb.h"

#include "battle/explosives/FireDamageZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "framework/pools/ObjectPooler.h"
#include "weapons/guns/WeaponSound.h"

namespace Grimhollow {

void GasCanBomb::OnCreated() {
    hasSpawned = false;
    rb = gameObject().GetComponent<engine::Rigidbody>();
    if (rb) {
        rb->SetKinematic(true);
    }
    if (explosiveCollider) {
        explosiveCollider->SetEnabled(false);
    }
}

void GasCanBomb::OnObjectSpawn() {
    // Must be set before Reset, which does nothing while the flag is false.
    hasSpawned = true;
    Reset(ResetMode::RESET_GAME);
    if (rb) {
        // Clears what the last flight left, so a velocity given before this call is lost.
        rb->SetVelocity({0, 0, 0});
        rb->SetKinematic(false);
    }
    if (explosiveCollider) {
        explosiveCollider->SetEnabled(true);
    }
    PlayWeaponSound(sfxFlight.Get());
}

void GasCanBomb::OnTriggerEnter(engine::Collider& /*other*/) {
    if (!IsExploded()) {
        Explode();
    }
}

void GasCanBomb::Explode() {
    ExplosiveBarrel::Explode();
    if (sfxFlight) {
        sfxFlight->Stop();
    }
    // Set after the base explosion, so this value stands whatever the base wrote.
    lifeTime = BurstLifetime;
    if (rb) {
        rb->SetVelocity({0, 0, 0});
        rb->SetKinematic(true);
    }
    SpawnFireZone(transform().Position());
}

void GasCanBomb::Reset(ResetMode mode) {
    if (hasSpawned) {
        ExplosiveBarrel::Reset(mode);
    }
}

void GasCanBomb::OnObjectDespawn() {
    // Has to come before hasSpawned is cleared, or the barrel would not be reset.
    Reset(ResetMode::RESET_GAME);
    hasSpawned = false;
    if (sfxFlight) {
        sfxFlight->Stop();
    }
    transform().SetPosition(ParkedAt);
    if (rb) {
        rb->SetVelocity({0, 0, 0});
        rb->SetKinematic(true);
    }
    if (explosiveCollider) {
        explosiveCollider->SetEnabled(false);
    }
    gameObject().SetActive(false);
}

} // namespace Grimhollow
