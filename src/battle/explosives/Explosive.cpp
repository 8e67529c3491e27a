/*
 * Runs a blast from trigger to hiding. Explode starts the effects, gathers the colliders in range
 * into hitColliders_, then hurts zombies and loosens building pieces; OnUpdate afterwards fades
 * the flash and counts down to Hide. The object is only deactivated, so Reset can bring it back
 * for another use. IsExploded stays true from the blast until that reset.
 */
#include "battle/explosives/Explosive.h"

#include "battle/environment/ShootConstructionBreak.h"
#include "battle/explosives/ExplosiveBarrel.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieHealth.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "ui/hud/KillFeedbackManager.h"
#include "weapons/guns/WeaponSound.h"

#include <algorithm>
#include <span>

namespace Grimhollow {

void Explosive::OnStart() {
    if (effect) {
        effect->gameObject().SetActive(false);
    }
}

void Explosive::OnUpdate() {
    // The duration test also guards the division. With duration 0.5 and 0.25 seconds left, an
    // intensity of 1000 is down to 500.
    if (flashLight && duration > 0 && count > 0) {
        count -= engine::Time::Delta();
        // Never drawn below dark: the fade ends at zero, not past it.
        flashLight->intensity = std::max(count, 0.0f) / duration * float(lightIntensity);
    }
    // Zero means no countdown is running, so Hide is called once per blast.
    if (lifeTime > 0) {
        lifeTime -= engine::Time::Delta();
        if (lifeTime <= 0) {
            Hide();
        }
    }
}

void Explosive::Explode() {
    // Explode does not test this flag itself; OnCollisionEnter and ExplodeBarrels do so before
    // calling it.
    isExploded_ = true;
    count = duration;
    if (effect) {
        effect->gameObject().SetActive(true);
        effect->Play();
    }
    PlayWeaponSound(audioSource.Get());
    if (explosiveCollider) {
        explosiveCollider->SetEnabled(false);
    }
    // The overlap must come before HurtZombies, which reads the array and count it fills.
    hitCount_ = engine::Physics::OverlapSphereNonAlloc(transform().Position(), explosionRadius,
                                                       std::span<engine::Collider*>(hitColliders_));
    HurtZombies();
    if (auto* buildings = ShootConstructionBreak::Instance()) {
        buildings->CheckHit(transform().Position(), explosionRadius);
    }
    lifeTime = ExplodedLifetime;
}

void Explosive::HurtZombies() {
    killed_.clear();
    std::array<Zombie*, MaxHits> zombies{};
    int found = 0;
    for (int i = 0; i < hitCount_; ++i) {
        auto* zombie = hitColliders_[i]->gameObject().GetComponentInParent<Zombie>();
        // One zombie can own several colliders. Keeping each zombie once means three overlapped
        // limbs at damage 50 cost it 50, not 150.
        if (zombie == nullptr || zombie->zombieState != Zombie::ZombieState::Live ||
            std::find(zombies.begin(), zombies.begin() + found, zombie) != zombies.begin() + found) {
            continue;
        }
        zombies[found++] = zombie;
    }
    glm::vec3 at = transform().Position();
    for (int i = 0; i < found; ++i) {
        Zombie& zombie = *zombies[i];
        auto* health = zombie.gameObject().GetComponent<ZombieHealth>();
        if (health == nullptr) {
            continue;
        }
        // GunID is -1 unless SetFromWeapon was called since the last reset.
        health->TakeDamage(damage, nullptr, GunID);
        if (health->IsAlive()) {
            continue;
        }
        // A killed boss is not thrown, but still counts as a kill below.
        if (!zombie.IsBoss()) {
            ThrowBody(zombie, at, explosionForce, explosionRadius);
        }
        killed_.emplace_back(zombie);
    }
    if (auto* feedback = KillFeedbackManager::Instance()) {
        // The multi-kill display needs at least two kills, while UpdateKill is told the number
        // even when it is 0.
        if (killed_.size() > 1) {
            feedback->ShowFeedbackMultikill(at);
        }
        feedback->UpdateKill(int(killed_.size()));
    }
}

void Explosive::ThrowBody(Zombie& zombie, glm::vec3 from, float force, float radius) {
    if (auto* animator = zombie.gameObject().GetComponent<engine::Animator>()) {
        // An animator left running would keep posing the limbs against the physics.
        animator->SetEnabled(false);
    }
    for (auto* body : zombie.gameObject().GetComponentsInChildren<engine::Rigidbody>()) {
        body->SetKinematic(false);
        body->AddExplosionForce(force, from, radius, UpwardsModifier, engine::ForceMode::Force);
    }
}

void Explosive::ExplodeBarrels() {
    for (int i = 0; i < hitCount_; ++i) {
        if (hitColliders_[i] == nullptr) {
            continue;
        }
        auto* barrel = hitColliders_[i]->gameObject().GetComponentInParent<ExplosiveBarrel>();
        // A barrel with several colliders bursts once, because its later entries find it already
        // exploded. Each barrel fills its own array, so its blast does not disturb this loop.
        if (barrel != nullptr && barrel != this && !barrel->IsExploded()) {
            barrel->Explode();
            hitColliders_[i] = nullptr;
        }
    }
}

void Explosive::Reset(ResetMode /*mode*/) {
    gameObject().SetActive(true);
    if (effect) {
        effect->gameObject().SetActive(false);
    }
    if (explosiveCollider) {
        explosiveCollider->SetEnabled(true);
    }
    hitCount_ = 0;
    // The weapon's id is dropped here, so SetFromWeapon has to be called after a reset, not
    // before.
    GunID = -1;
    count = 0;
    lifeTime = 0;
    isExploded_ = false;
}

void Explosive::Hide() {
    gameObject().SetActive(false);
}

} // namespace Grimhollow
