/*
 * Runs a swing from cooldown to hit. UpdateFiring waits until the cooldown is over and a bullet is
 * loaded, then either swings and strikes at once through Fire, or only starts the swing and leaves
 * the strike to FireByEvent. Both ways meet in Strike, which casts the ray, hurts what it finds
 * and reports what kind of thing that was.
 */
#include "weapons/hits/MeleeMechanism.h"

#include "data/weapons/GunSpec.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "weapons/guns/AccuracyModifier.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/Hand.h"
#include "weapons/hits/BossHit.h"
#include "weapons/hits/HitBurst.h"
#include "weapons/hits/ZombieHit.h"

namespace Grimhollow {

void MeleeMechanism::ApplyAnimationScales() {
    ShootingMechanism::ApplyAnimationScales();
    if (!DrivesHand() || gunSpec().baseFireRateInRpm == 0) {
        return;
    }
    // A clip of 0.5 s at 120 swings a minute gives 0.5 * (120 / 60) = 1, so it plays at its own
    // speed and just fills the interval.
    shootSpeedScale = _allowScaleAnimTime ? _animationTime * (float(fireRate) / 60.0f)
                                          : float(fireRate / gunSpec().baseFireRateInRpm);
    gun->hand->SetShootSpeedScale(shootSpeedScale);
    gun->SetShootSpeedScale(shootSpeedScale);
}

void MeleeMechanism::OnUpdate() {
    ShootingMechanism::OnUpdate();
    if (coolDown > 0) {
        coolDown -= engine::Time::Delta();
    }
}

void MeleeMechanism::UpdateFiring() {
    if (coolDown > 0 || gun->LoadedBulletCount() <= 0) {
        return;
    }
    if (_allowFireByEvent) {
        // The bullet and the cooldown are spent here, at the start of the swing; FireByEvent
        // spends nothing more.
        StartSwing();
    } else {
        Fire();
    }
}

void MeleeMechanism::StartSwing() {
    coolDown = maxCoolDown;
    gun->DecreaseBullets();
    PlayShootAnim();
}

void MeleeMechanism::Fire() {
    StartSwing();
    Strike();
    if (!_allowMultipleHitAnim) {
        gun->HitCount.SetValue(0);
    }
}

void MeleeMechanism::FireByEvent() {
    PlayShootSound();
    if (Strike() == Struck::Zombie) {
        StopShootSound();
        PlayHitSound();
    }
    if (!_allowMultipleHitAnim) {
        gun->HitCount.SetValue(0);
    }
}

MeleeMechanism::Struck MeleeMechanism::Strike() {
    engine::Ray ray = AccuracyModifier::AdjustAimingRay(aimingCamera->transform(), 0);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, attackRange, hitMask,
                                  engine::QueryTriggerInteraction::Ignore)) {
        return Struck::Nothing;
    }
    // Filled for scenery too, since StrikeObjects reads the impact whatever the ray met.
    bool onZombie = AimImpact(impact, hit);
    if (onZombie) {
        HurtZombie(*this, impact, gunSpec().damage, isNoDie);
        BurstAt(bloodEffect.Get(), hit.point);
    }
    StrikeObjects(impact, gunSpec().damage);
    if (meleeSlashEffect) {
        meleeSlashEffect->Play();
    }
    // Zombie means that the collider belongs to one, even if HurtZombie refused the hit, as it
    // does for a dead zombie.
    return onZombie ? Struck::Zombie : Struck::Scenery;
}

void MeleeMechanism::CancelFiringRequest() {
    ShootingMechanism::CancelFiringRequest();
    PlayIdleAnim();
}

void MeleeMechanism::Reload() {
    ShootingMechanism::Reload();
    PlayIdleAnim();
}

void MeleeMechanism::Reset(ResetMode mode) {
    ShootingMechanism::Reset(mode);
    coolDown = 0;
}

} // namespace Grimhollow
