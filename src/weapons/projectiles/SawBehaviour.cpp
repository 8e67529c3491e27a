/*
 * Runs a saw blade from launch to its return to the pool. Setup stores the shot and starts the
 * flight; a contact with a zombie then stops the blade, deals the damage and lets Decide start a
 * delayed burst or leap. A leap clears _isHitZombie and sets the blade flying again, so the same
 * contact path serves each bite. OnObjectDespawn ends the flight and clears the state that the
 * next shot relies on.
 */
#include "weapons/projectiles/SawBehaviour.h"

#include "battle/explosives/ExplosiveBarrel.h"
#include "battle/explosives/ExplosiveZone.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieBodyPart.h"
#include "battle/zombie/ZombieHealth.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "framework/pools/ObjectPooler.h"
#include "weapons/guns/WeaponSound.h"
#include "weapons/hits/HitBurst.h"
#include "weapons/player/Player.h"
#include "weapons/projectiles/RigidMovement.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <span>

namespace Grimhollow {

namespace {
// Tests one bit: layer 10 matches a mask of 1u << 10, layer 11 does not. The layer must lie
// between 0 and 31 for the shift to be defined.
bool InMask(std::uint32_t mask, int layer) {
    return (mask & (1u << layer)) != 0;
}
} // namespace

void SawBehaviour::OnCreated() {
    // Kept because a bite hangs the blade under the zombie's collider; leaping, spawning and
    // despawning all return it to this parent.
    _baseParent = transform().Parent();
    // The last bite is heard on after the blade is put away, which silences whatever plays on the blade:
    // a source of its own waits beside the blade, with the pool, rather than on it.
    if (sfxHit && &sfxHit->gameObject() != &gameObject()) {
        sfxHit->transform().SetParent(_baseParent.Get());
    }
}

void SawBehaviour::SetAllowToMove(bool allow) {
    allowToMove_ = allow;
    if (_rigidMovement) {
        _rigidMovement->SetEnabled(allow);
    }
    if (allow) {
        PlayWeaponSound(sfxFlight.Get());
    }
}

// Must follow each spawn, since OnObjectSpawn sets neither damage nor direction. The speed written
// here also serves later leaps, which change only the direction.
void SawBehaviour::Setup(int damage, glm::vec3 direction, glm::vec3 spawnPoint, std::uint32_t targetMask,
                         const ShootingMechanism::Impact& impact) {
    _saw = {damage, direction, spawnPoint, targetMask, impact};
    SetAllowToMove(true);
    if (_rigidMovement) {
        _rigidMovement->Direction = direction;
        _rigidMovement->Speed = _sawDeflectData.SawSpeed;
    }
}

void SawBehaviour::OnUpdate() {
    auto* player = Player::Instance();
    // Without a player there is nothing to measure from, and the blade flies on.
    if (player != nullptr &&
        glm::distance(transform().Position(), player->transform().Position()) > MaxDistance) {
        OnObjectDespawn();
    }
}

void SawBehaviour::OnTriggerEnter(engine::Collider& other) {
    // A blade that is stuck ignores further contacts until CheckingDeflect frees it, so one bite
    // cannot start two routines.
    if (_isHitZombie) {
        return;
    }
    engine::GameObject& touched = other.gameObject();
    // Anything outside the zombie mask ends the flight; a barrel that has not yet burst is set off
    // first.
    if (!InMask(_zombieMask, touched.layer)) {
        if (InMask(_explosiveMask, touched.layer)) {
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
    // Before its first leap the blade belongs to the zombie that was aimed at; shot at nothing in
    // particular, it takes the zombie it meets.
    ZombieHealth* victim = nullptr;
    if (_deflectCount == 0 && _saw.impact.transform) {
        victim = _saw.impact.transform->gameObject().GetComponent<ZombieHealth>();
    } else {
        victim = touched.GetComponentInParent<ZombieHealth>();
    }
    // Skipping the zombie bitten last lets the blade leave its body after a leap without hurting
    // it again. In both cases the blade keeps flying.
    if (victim == nullptr || victim == zombieHp.Get()) {
        return;
    }
    HitZombie(*victim, other);
}

void SawBehaviour::HitZombie(ZombieHealth& victim, engine::Collider& other) {
    ShootingMechanism::Impact& impact = _saw.impact;
    // The body part under the aiming ray comes first; the collider the blade touched supplies one
    // only if the ray gave none.
    impact.part = {};
    if (impact.transform && impact.hit.collider) {
        impact.part = impact.hit.gameObject().GetComponent<ZombieBodyPart>();
    }
    zombieHp = victim;
    if (!impact.part) {
        impact.part = other.gameObject().GetComponent<ZombieBodyPart>();
    }
    SetAllowToMove(false);
    // Hanging under the touched collider makes the stuck blade move with the zombie during the
    // delay.
    transform().SetParent(&other.transform(), true);
    victim.TakeDamageByBodyPart(impact, _saw.damage, false, nullptr, GunID);
    BurstAt(bloodEffect.Get(), transform().Position());
    _isHitZombie = true;
    Decide();
}

void SawBehaviour::Decide() {
    // _deflectCount counts leaps, not bites: it is 0 at the first bite, 1 at the second and 2 at
    // the third, where MaxVictims - 1 = 2 forces the burst.
    if (_deflectCount >= MaxVictims - 1) {
        Run(BurstLater());
        return;
    }
    int percent = _deflectCount == 0 ? _sawDeflectData.FirstShootExplodePercent
                                     : _sawDeflectData.SecondShootExplodePercent;
    // With 50 percent at the second bite, a draw of 50 still bursts and 51 leaps.
    if (engine::Random::Shared().Range(0, 100) <= percent) {
        Run(BurstLater());
    } else {
        Run(LeapLater());
    }
}

engine::Routine SawBehaviour::LeapLater() {
    co_await engine::Seconds{LeapDelay};
    CheckingDeflect();
}

void SawBehaviour::CheckingDeflect() {
    // Leaves the bitten zombie before searching, so the blade no longer follows its movement.
    transform().SetParent(_baseParent.Get(), true);
    int found =
        engine::Physics::OverlapSphereNonAlloc(transform().Position(), _sawDeflectData.DeflectRadius,
                                               std::span<engine::Collider*>(zombiesInDeflect_), _zombieMask);
    // Takes the first suitable zombie in the order of the results, not the nearest. Only the one
    // bitten last is excluded, so after zombies A and B the third bite may fall on A again. The
    // buffer limits the search to 10 colliders, and several of them may belong to one zombie.
    for (int i = 0; i < found; ++i) {
        auto* zombie = zombiesInDeflect_[i]->gameObject().GetComponentInParent<Zombie>();
        if (zombie == nullptr || zombie->zombieState != Zombie::ZombieState::Live ||
            zombie->gameObject().GetComponent<ZombieHealth>() == zombieHp.Get()) {
            continue;
        }
        glm::vec3 aim =
            zombie->head ? zombie->head->Position() : zombiesInDeflect_[i]->transform().Position();
        glm::vec3 direction = glm::normalize(aim - transform().Position());
        transform().LookAt(aim);
        if (_rigidMovement) {
            _rigidMovement->Direction = direction;
        }
        // Must be cleared for the leap, or OnTriggerEnter would ignore the next zombie.
        _isHitZombie = false;
        SetAllowToMove(true);
        ++_deflectCount;
        PlayWeaponSound(sfxBound.Get());
        return;
    }
    // No live zombie in reach: the blade ends here without a blast.
    PlayWeaponSound(sfxHit.Get());
    OnObjectDespawn();
}

engine::Routine SawBehaviour::BurstLater() {
    if (sfxFlight) {
        sfxFlight->Stop();
    }
    PlayWeaponSound(sfxExplosion.Get());
    co_await engine::Seconds{BurstDelay};
    CheckExplode();
    // Comes last because it stops the blade's routines and deactivates the object.
    OnObjectDespawn();
}

void SawBehaviour::CheckExplode() {
    auto* pools = Tolvane::ObjectPooler::Instance();
    if (pools == nullptr) {
        return;
    }
    if (auto* blast = pools->SpawnFromPool<ExplosiveZone>(ExplosiveZone::PoolTag, transform().Position(),
                                                          glm::quat(1, 0, 0, 0), true)) {
        // Damage, radius and gun are written before Explode, because the zone is pooled and may
        // have served another blast.
        blast->damage = _sawDeflectData.ExplodeDamage;
        blast->explosionRadius = _sawDeflectData.ExplodeRadius;
        blast->SetFromWeapon(GunID);
        blast->Explode();
    }
}

void SawBehaviour::OnObjectSpawn() {
    gameObject().SetActive(true);
    transform().SetParent(_baseParent.Get(), true);
}

void SawBehaviour::OnObjectDespawn() {
    // Stops a pending leap or burst, which could otherwise act on the blade after the pool has
    // handed it out again.
    StopAllRoutines();
    SetAllowToMove(false);
    if (sfxFlight) {
        sfxFlight->Stop();
    }
    _isHitZombie = false;
    // Back at 0, the next shot's first contact again goes to the zombie aimed at; clearing
    // zombieHp lets that shot bite the same zombie as this one.
    _deflectCount = 0;
    zombieHp = {};
    transform().SetParent(_baseParent.Get(), false);
    transform().SetPosition({0, 0, 0});
    gameObject().SetActive(false);
}

} // namespace Grimhollow
