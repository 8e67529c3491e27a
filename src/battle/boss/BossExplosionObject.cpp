/*
 * Bursts a barrel that was shot down. BossObject::TakeDamage calls ObjectHadDestroy, which swaps
 * the meshes for the particles, hurts the zombies in reach through ExplodeZombies and then hands
 * over to the base class to switch the collider off. The object itself stays active until the
 * base's hide timer runs out, and OnEnabled brings the meshes back for its next use.
 */
#include "battle/boss/BossExplosionObject.h"

#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieHealth.h"
#include "battle/zombie/ZombieSound.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/hud/KillFeedbackManager.h"

#include <span>

namespace Grimhollow {

namespace {

constexpr float BodyLift = 3; ///< metres below the blast the push on a dead body starts from: it flies up

// The animator goes first, as it would keep posing the limbs, and each body leaves kinematic mode
// before the push, since a kinematic body ignores forces.
void ThrowBody(Zombie& zombie, glm::vec3 from, float force, float radius) {
    if (zombie.anim) {
        zombie.anim->SetEnabled(false);
    }
    for (auto* body : zombie.gameObject().GetComponentsInChildren<engine::Rigidbody>()) {
        body->SetKinematic(false);
        body->AddExplosionForce(force, from, radius, BodyLift);
    }
}

} // namespace

void BossExplosionObject::OnEnabled() {
    for (auto& mesh : meshes) {
        if (mesh) {
            mesh->SetEnabled(true);
        }
    }
    BossObject::OnEnabled();
}

void BossExplosionObject::ObjectHadDestroy() {
    isThrowing = false;
    for (auto& mesh : meshes) {
        if (mesh) {
            mesh->SetEnabled(false);
        }
    }
    if (explosion) {
        explosion->Play();
    }
    ExplodeZombies();
    ZombieSound::Play(sfxExplosion);
    BossObject::ObjectHadDestroy();
}

// Damage is dealt per collider, kills are counted per zombie: with damage 10, a zombie with four
// colliders in reach is dealt 40, yet the map holds it once. A blast that meets no collider
// returns before the kill feedback.
int BossExplosionObject::ExplodeZombies() {
    glm::vec3 at = transform().Position();
    int found = engine::Physics::OverlapSphereNonAlloc(at, explosionRadius, std::span(hitColliders));
    if (found == 0) {
        return 0;
    }
    _dictKilledZombies.clear();
    for (int i = 0; i < found; ++i) {
        engine::Collider* hit = hitColliders[std::size_t(i)];
        Zombie* zombie = hit != nullptr ? hit->gameObject().GetComponentInParent<Zombie>() : nullptr;
        if (zombie == nullptr || !zombie->zombieHealth) {
            continue;
        }
        zombie->zombieHealth->TakeDamage(damage, nullptr, -1);
        bool dead = zombie->zombieState == Zombie::ZombieState::Dead;
        // A boss that dies counts as a kill like the others, but its body is not thrown.
        if (zombie->IsBoss()) {
            HurtBoss(*zombie);
        } else if (dead) {
            ThrowBody(*zombie, at, explosionForce, explosionRadius);
            hitColliders[std::size_t(i)] = nullptr;
        }
        if (dead) {
            _dictKilledZombies.emplace(zombie, engine::Ref<Zombie>(zombie));
        }
    }
    int kills = int(_dictKilledZombies.size());
    if (auto* feedback = KillFeedbackManager::Instance()) {
        if (kills > 1) {
            feedback->ShowFeedbackMultikill(at);
        }
        feedback->UpdateKill(kills);
    }
    return kills;
}

void BossExplosionObject::HurtBoss(Zombie& boss) {
    // A barrel held by the boss bursts where it is, not at the hand that held it.
    transform().SetParent(nullptr, true);
    if (boss.anim) {
        boss.anim->SetTrigger(boss.isInHole ? "Hit_InHole" : "Hit");
    }
}

} // namespace Grimhollow
