/*
 * Resolves shots as instant rays and draws tracers to match them. Fire runs the base shot, then
 * takes each pellet through KillOnHit, which deals the damage, throws the impact effects and fills
 * the tracer's emit parameters; only then is the tracer emitted. The dual pistols add a second set
 * of effects, reached through LeftHand, and HitCount picks the hand that shows the shot. Their
 * bullets also make a second cast to reach one more zombie.
 */
#include "weapons/hits/ShootFromCamera.h"

#include "battle/environment/ShootConstructionBreak.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieHealth.h"
#include "data/weapons/GunSpec.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/common/GameDefine.h"
#include "weapons/guns/AccuracyModifier.h"
#include "weapons/guns/Gun.h"
#include "weapons/hits/BossHit.h"
#include "weapons/hits/HitBurst.h"
#include "weapons/hits/ZombieHit.h"
#include "weapons/loadout/SecondWeaponSelector.h"
#include "weapons/player/Player.h"

#include <glm/geometric.hpp>

namespace Grimhollow {

namespace {
/// A missed shot's tracer lives this long, in seconds.
constexpr float MissTrailLifetime = 0.5f;

void PlayAt(engine::ParticleSystem* effect, glm::vec3 point) {
    if (effect != nullptr) {
        effect->transform().SetPosition(point);
        effect->Play();
    }
}

// Tracers fly in the world, so that turning the view does not drag them along.
void AimTrailAlong(const engine::ParticleSystem* trail, engine::ParticleEmitParams& params,
                   glm::vec3 direction) {
    if (trail != nullptr) {
        params.position = trail->transform().Position();
        params.velocity = direction * trail->startSpeed.min;
    }
}

// The tracer dies where the ray hit.
void EndTrailAt(const engine::ParticleSystem* trail, engine::ParticleEmitParams& params, glm::vec3 point) {
    if (trail != nullptr) {
        // A hit 50 m away at a speed of 100 m/s gives the particle 0.5 s to live, so it vanishes
        // on reaching the point.
        params.startLifetime = glm::distance(trail->transform().Position(), point) / trail->startSpeed.min;
    }
}
} // namespace

void ShootFromCamera::OnStart() {
    if (trailEffect && firePos) {
        // With a zero offset under firePos, the position that AimTrailAlong reads for each pellet
        // is that of the muzzle, wherever the gun has moved.
        trailEffect->transform().SetParent(firePos.Get(), false);
        trailEffect->transform().SetLocalPosition({0, 0, 0});
    }
    if (SecondWeaponSelector* left = LeftHand(); left != nullptr && left->trailEffect && left->firePos) {
        left->trailEffect->transform().SetParent(left->firePos.Get(), false);
        left->trailEffect->transform().SetLocalPosition({0, 0, 0});
    }
}

SecondWeaponSelector* ShootFromCamera::LeftHand() const {
    auto* player = Player::Instance();
    // Callers take null as the sign to use the single set of effects, so both a missing player and
    // any other gun end here.
    if (player == nullptr || gunSpec().gunId != Tolvane::GameDefine::BOLTER_THE_DUAL) {
        return nullptr;
    }
    return player->secondWeaponSelector.Get();
}

void ShootFromCamera::Fire() {
    AutomaticShootingMechanism::Fire();
    PlayShellEffect();
    // The dual pistols alternate hands: HitCount names the hand that fires now (0 right, 1 left). A rig
    // without a separate left hand shows every shot on the one it has.
    SecondWeaponSelector* left = LeftHand();
    // Read once before the loop, so that all pellets of a shot leave their tracers from the same
    // hand.
    int hand = left != nullptr ? gun->HitCount.Value() : 0;
    for (int pellet = 0; pellet < gunSpec().bulletAmount; ++pellet) {
        // Must come before the tracer is emitted: it sets the position, velocity and lifetime that
        // the emission uses.
        KillOnHit(accuracy->FireSingleShot(aimingCamera->transform()));
        if (hand == 0) {
            PlayTrailEffect();
        } else if (hand == 1) {
            PlayTrailLeftEffect();
        }
    }
}

void ShootFromCamera::PlayMuzzleEffect() {
    SecondWeaponSelector* left = LeftHand();
    if (left == nullptr) {
        AutomaticShootingMechanism::PlayMuzzleEffect();
        return;
    }
    // This path does not go through the base method, so it sets the counter itself.
    _countMuzzleEffect = countMuzzleEffect;
    int hand = gun->HitCount.Value();
    if (hand == 0 && muzzleEffect) {
        muzzleEffect->Play();
    } else if (hand == 1 && left->muzzleEffect) {
        left->muzzleEffect->Play();
    }
}

void ShootFromCamera::KillOnHit(const engine::Ray& aimingRay) {
    // Both tracers get their direction before the cast, because a miss returns early and sets
    // nothing but their lifetime.
    AimTrailAlong(trailEffect.Get(), trailEmitParams, aimingRay.direction);
    if (SecondWeaponSelector* left = LeftHand()) {
        AimTrailAlong(left->trailEffect.Get(), trailLeftEmitParams, aimingRay.direction);
    }
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(aimingRay.origin, aimingRay.direction, hit, Range, hitMask,
                                  engine::QueryTriggerInteraction::Ignore)) {
        trailEmitParams.startLifetime = MissTrailLifetime;
        trailLeftEmitParams.startLifetime = MissTrailLifetime;
        return;
    }
    // True for any collider under a zombie, dead or alive, whereas HurtZombie returns health only
    // if the hit counted. Blood depends on the second, piercing on the first, so a bullet that
    // meets a dead zombie still goes on.
    bool onZombie = AimImpact(impact, hit);
    ZombieHealth* zombie = HurtZombie(*this, impact, gunSpec().damage, isNoDie);
    if (zombie != nullptr) {
        BurstAt(_bloodParticle.Get(), hit.point);
        // HurtZombie accepts only a live zombie, so one that is dead here was killed by this very
        // pellet, and the explosion plays once for it.
        if (!zombie->IsAlive()) {
            PlayAt(zombieExplosion.Get(), impact.transform->Position());
        }
    }
    StrikeObjects(impact, gunSpec().damage);
    if (auto* buildings = ShootConstructionBreak::Instance()) {
        buildings->CheckHit(hit.point);
    }
    GenerateImpactEffect(hit);
    AimTrailToPoint(hit.point);
    if (onZombie && gunSpec().gunId == Tolvane::GameDefine::BOLTER_THE_DUAL) {
        // AimImpact stored the zombie's root in the impact, which is what lets the second cast
        // recognise the zombie already hit.
        PierceToNextZombie(aimingRay, impact.transform.Get());
    }
}

void ShootFromCamera::PierceToNextZombie(const engine::Ray& aimingRay, const engine::Transform* first) {
    // The same line is cast again, this time collecting up to 20 colliders, the size of _results.
    int count = engine::Physics::RaycastNonAlloc(aimingRay.origin, aimingRay.direction, _results, Range,
                                                 hitMask, engine::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count; ++i) {
        auto* zombie = _results[std::size_t(i)].gameObject().GetComponentInParent<Zombie>();
        // The first zombie can turn up several times, once for each of its hit boxes on the line;
        // comparing roots skips them all, along with scenery.
        if (zombie == nullptr || &zombie->transform() == first) {
            continue;
        }
        // The bullet goes through: the zombie behind takes double damage, with no hit box, feedback or
        // blood of its own.
        if (auto* health = zombie->gameObject().GetComponent<ZombieHealth>()) {
            // A gun with 30 damage deals 60 here, on top of the 30 the first zombie was dealt.
            health->TakeDamage(PierceDamageFactor * gunSpec().damage, nullptr, -1);
        }
        // One more zombie at the most: the search ends here even if the one found has no health
        // component.
        return;
    }
}

void ShootFromCamera::GenerateImpactEffect(const engine::RaycastHit& hit) {
    if (hit.gameObject().CompareTag(BulletImpactEffectTag)) {
        BurstAt(bulletImpactEffect.Get(), hit.point, hit.normal);
    } else if (impact.transform == &hit.transform()) {
        BurstAt(dustEffect.Get(), hit.point, hit.normal);
    }
}

void ShootFromCamera::AimTrailToPoint(glm::vec3 targetPoint) {
    // Each hand measures from its own muzzle, so the two lifetimes differ for the same point.
    EndTrailAt(trailEffect.Get(), trailEmitParams, targetPoint);
    if (SecondWeaponSelector* left = LeftHand()) {
        EndTrailAt(left->trailEffect.Get(), trailLeftEmitParams, targetPoint);
    }
}

void ShootFromCamera::PlayTrailEffect() {
    if (trailEffect) {
        trailEffect->Emit(trailEmitParams, 1);
    }
}

void ShootFromCamera::PlayShellEffect() {
    // The dual pistols' left hand throws its case from its own gun.
    SecondWeaponSelector* left = LeftHand();
    bool leftFires = left != nullptr && left->shellEffect && gun->HitCount.Value() == 1;
    // If the rig has a left hand but no shell effect on it, left shots throw their case from the
    // main gun's effect.
    engine::ParticleSystem* shells = leftFires ? left->shellEffect.Get() : shellEffect.Get();
    if (shells != nullptr) {
        shells->Emit(1);
    }
}

void ShootFromCamera::StopShellEffect() {
    if (shellEffect) {
        shellEffect->Stop();
    }
    // Both hands are stopped, whichever fired last.
    if (SecondWeaponSelector* left = LeftHand(); left != nullptr && left->shellEffect) {
        left->shellEffect->Stop();
    }
}

void ShootFromCamera::PlayTrailLeftEffect() {
    SecondWeaponSelector* left = LeftHand();
    if (left != nullptr && left->trailEffect) {
        left->trailEffect->Emit(trailLeftEmitParams, 1);
    }
}

void ShootFromCamera::CancelFiringRequest() {
    AutomaticShootingMechanism::CancelFiringRequest();
    StopShellEffect();
}

void ShootFromCamera::Reload() {
    AutomaticShootingMechanism::Reload();
    StopShellEffect();
}

} // namespace Grimhollow
