/*
 * Fires the charged shot as rays that do not stop at the first collider. Fire plays the shell
 * effect and sends each pellet through KillOnHit, which collects everything on the line and
 * handles the hits one by one: zombie, barrel, boss, then buildings. The impact field is refilled
 * for each hit and carries it to ShootToZombie. OnLateUpdate keeps the tracer at the muzzle.
 */
#include "weapons/hits/ShootFromRechargeGun.h"

#include "battle/environment/ShootConstructionBreak.h"
#include "battle/explosives/ExplosiveBarrel.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieBodyPart.h"
#include "battle/zombie/ZombieHealth.h"
#include "battle/zombie/ZombieMovement.h"
#include "data/weapons/GunSpec.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "weapons/guns/AccuracyModifier.h"
#include "weapons/guns/Gun.h"
#include "weapons/hits/BossHit.h"
#include "weapons/hits/HitBurst.h"
#include "weapons/hits/ZombieHit.h"

#include <array>

namespace Grimhollow {

void ShootFromRechargeGun::Fire() {
    RechargeShootingMechanism::Fire();
    if (shellEffect) {
        shellEffect->Play();
    }
    for (int pellet = 0; pellet < gunSpec().bulletAmount; ++pellet) {
        KillOnHit(accuracy->FireSingleShot(aimingCamera->transform()));
        if (trailEffect) {
            trailEffect->Play();
        }
    }
}

void ShootFromRechargeGun::KillOnHit(const engine::Ray& aimingRay) {
    std::array<engine::RaycastHit, MaxPierced> hits;
    // Colliders beyond the 32 that fit in the array are not reported. With nothing on the line the
    // count is 0 and the loop below does not run.
    int count = engine::Physics::RaycastNonAlloc(aimingRay.origin, aimingRay.direction, hits, Range, hitMask,
                                                 engine::QueryTriggerInteraction::Ignore);
    if (trailEffect) {
        // Only the direction is set here, and before Fire plays the tracer, so that it leaves
        // along this pellet's ray.
        trailEffect->transform().LookAt(aimingRay.origin + aimingRay.direction * TrailAimAt);
    }
    for (int i = 0; i < count; ++i) {
        AimImpact(impact, hits[i]);
        ShootToZombie();
        // The explosion check matters when one barrel is met again, by a later pellet or through
        // another of its colliders.
        if (auto* barrel = impact.transform->gameObject().GetComponent<ExplosiveBarrel>();
            barrel && !barrel->IsExploded()) {
            barrel->Explode();
        }
        HurtBossTargets(hits[i].gameObject(), gunSpec().damage);
        if (auto* buildings = ShootConstructionBreak::Instance()) {
            buildings->CheckHit(hits[i].point);
        }
    }
}

void ShootFromRechargeGun::ShootToZombie() {
    engine::GameObject& target = impact.transform->gameObject();
    if (target.GetComponent<ZombieMovement>() == nullptr ||
        target.GetComponent<engine::Animator>() == nullptr) {
        return;
    }
    auto* health = target.GetComponent<ZombieHealth>();
    impact.part = impact.hit.gameObject().GetComponent<ZombieBodyPart>();
    // Tested anew for every hit box: if the second of three on the line kills the zombie, the
    // third does nothing.
    if (health == nullptr || !health->IsAlive() || !impact.part) {
        return;
    }
    // Every hit box on the line takes its own hit; no kill feedback from a charged shot.
    health->TakeDamageByBodyPart(impact, gunSpec().damage, isNoDie, nullptr, -1);
    BurstAt(bloodEffect.Get(), impact.hit.point);
    // The zombie was alive a moment ago, so this hit killed it and the explosion plays once.
    if (!health->IsAlive() && zombieExplosion) {
        zombieExplosion->transform().SetPosition(target.transform().Position());
        zombieExplosion->Play();
    }
}

void ShootFromRechargeGun::CancelFiringRequest() {
    RechargeShootingMechanism::CancelFiringRequest();
    if (shellEffect) {
        shellEffect->Stop();
    }
    // Letting go during the charge must silence its sound as well.
    if (sfxRecharge) {
        sfxRecharge->Stop();
    }
}

void ShootFromRechargeGun::Reload() {
    RechargeShootingMechanism::Reload();
    if (shellEffect) {
        shellEffect->Stop();
    }
}

void ShootFromRechargeGun::OnLateUpdate() {
    RechargeShootingMechanism::OnLateUpdate();
    if (firePos && trailEffect) {
        // Position only; the rotation stays as KillOnHit left it.
        trailEffect->transform().SetPosition(firePos->Position());
    }
}

} // namespace Grimhollow
