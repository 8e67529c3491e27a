/*
 * Flies a star until it meets something that stops it, then returns it to the pool. Setup supplies
 * the shot and starts the movement, and trigger and collision events both end in Contact, which
 * sorts what was touched by layer. Unlike the saw blade, a star does not stick or leap: a hit on a
 * body part spends it at once.
 */
#include "weapons/projectiles/ShurikenController.h"

#include "battle/explosives/ExplosiveBarrel.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieBodyPart.h"
#include "battle/zombie/ZombieHealth.h"
#include "data/weapons/GunSpec.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "weapons/guns/WeaponSound.h"
#include "weapons/hits/BossHit.h"
#include "weapons/hits/HitBurst.h"
#include "weapons/player/Player.h"
#include "weapons/projectiles/RigidMovement.h"

#include <glm/geometric.hpp>

namespace Grimhollow {

void ShurikenController::SetAllowToMove(bool allow) {
    allowToMove_ = allow;
    if (_rigidMovement) {
        _rigidMovement->SetEnabled(allow);
    }
    if (allow) {
        PlayWeaponSound(sfxFlight.Get());
    }
}

// Sets the direction but not the speed, which stays as the movement component holds it.
void ShurikenController::Setup(int damage, glm::vec3 direction, glm::vec3 spawnPoint,
                               std::uint32_t targetMask, const ShootingMechanism::Impact& impact,
                               Zombie* zombie, GunSpec& gunSpec, engine::ParticleSystem* bloodEffect) {
    _shuriken = {damage, direction, spawnPoint, targetMask, impact};
    _targetZombie = zombie;
    _gunSpec = gunSpec;
    _bloodEffect = bloodEffect;
    SetAllowToMove(true);
    if (_rigidMovement) {
        _rigidMovement->Direction = direction;
    }
}

void ShurikenController::OnUpdate() {
    auto* player = Player::Instance();
    if (player != nullptr &&
        glm::distance(transform().Position(), player->transform().Position()) > MaxDistance) {
        OnObjectDespawn();
    }
}

void ShurikenController::OnTriggerEnter(engine::Collider& other) {
    Contact(other);
}

void ShurikenController::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider) {
        Contact(*collision.collider);
    }
}

void ShurikenController::Contact(engine::Collider& other) {
    // One physics step can report several contacts, and the first may already have put the star
    // away. Without this test a single star could hurt two targets.
    if (!gameObject().ActiveSelf()) {
        return; // already spent this step
    }
    engine::GameObject& touched = other.gameObject();
    // A boss's thrown object is hurt whatever else the star meets.
    HurtBossTargets(touched, _gunSpec ? _gunSpec->damage : _shuriken.damage);
    // The zombie mask is tested first. Other layers end the flight, and those in the explosive
    // mask also set off a barrel that has not yet burst.
    if ((_zombieMask & (1u << touched.layer)) == 0) {
        if ((_explosiveMask & (1u << touched.layer)) != 0) {
            if (auto* barrel = touched.GetComponentInParent<ExplosiveBarrel>();
                barrel && !barrel->IsExploded()) {
                barrel->Explode();
            }
            if (sfxFlight) {
                sfxFlight->Stop();
            }
            PlayWeaponSound(sfxExplosion.Get());
        }
        OnObjectDespawn();
        return;
    }
    // False means no body part was found, and the star stays in flight for a later contact.
    if (HitZombie(touched)) {
        OnObjectDespawn();
    }
}

bool ShurikenController::HitZombie(engine::GameObject& touched) {
    // Searches the touched object and its children, whereas the barrel lookup searches upwards
    // through the parents.
    auto* part = touched.GetComponentInChildren<ZombieBodyPart>(true);
    if (part == nullptr) {
        return false; // a zombie's outer shell: the star flies on to a hit box
    }
    _shuriken.impact.part = part;
    auto* victim = part->_zombieRoot ? part->_zombieRoot->GetComponent<ZombieHealth>() : nullptr;
    // A dead zombie takes no damage, yet its body still stops the star and throws blood.
    if (victim != nullptr && victim->IsAlive()) {
        victim->TakeDamageByBodyPart(_shuriken.impact, _shuriken.damage, false, nullptr, -1);
    }
    BurstAt(_bloodEffect.Get(), touched.transform().Position());
    SetAllowToMove(false);
    return true;
}

// Only shows the star; it does not move until Setup has given it a direction.
void ShurikenController::OnObjectSpawn() {
    gameObject().SetActive(true);
}

void ShurikenController::OnObjectDespawn() {
    // Switching the movement off here keeps a reused star from flying along its old direction
    // before the next Setup. It does not silence the flight sound, so that is stopped separately.
    SetAllowToMove(false);
    if (sfxFlight) {
        sfxFlight->Stop();
    }
    transform().SetPosition({0, 0, 0});
    gameObject().SetActive(false);
}

} // namespace Grimhollow
