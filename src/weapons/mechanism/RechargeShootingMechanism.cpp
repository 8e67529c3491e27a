/*
 * Builds up a charge under a held trigger and fires when it is full. The base update calls
 * UpdateFiring, which shows the charge and advances the timer until it reaches rechargeTime; Fire
 * then spends the bullet, starts the cooldown and zeroes the timer, so a trigger still held
 * charges again once the cooldown is over. Cooldown, charge and muzzle light all run on game time.
 */
#include "weapons/mechanism/RechargeShootingMechanism.h"

#include "data/weapons/GunSpec.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/Hand.h"
#include "weapons/guns/WeaponSound.h"

#include <algorithm>

namespace Grimhollow {

namespace {
/// Seconds the charge sparks outlive one shot period, so that they never blink out mid-charge.
constexpr float MagParticleSlack = 0.1f;
} // namespace

float RechargeShootingMechanism::ReadinessPercent() const {
    return 1 - std::clamp(coolDown / maxCoolDown, 0.0f, 1.0f);
}

void RechargeShootingMechanism::ApplyAnimationScales() {
    ShootingMechanism::ApplyAnimationScales();
    if (!DrivesHand()) {
        return;
    }
    if (int baseRate = gunSpec().baseFireRateInRpm; baseRate != 0) {
        shootSpeedScale = float(fireRate / baseRate);
    }
    gun->hand->SetShootSpeedScale(shootSpeedScale);
}

void RechargeShootingMechanism::OnUpdate() {
    ShootingMechanism::OnUpdate();
    if (coolDown > 0) {
        coolDown -= engine::Time::Delta();
    }
    if (_countMuzzleEffect > 0) {
        _countMuzzleEffect -= engine::Time::Delta();
        if (lightMuzzle) {
            lightMuzzle->intensity =
                std::max(_countMuzzleEffect, 0.0f) / countMuzzleEffect * float(lightIntensity);
        }
    }
}

void RechargeShootingMechanism::OnLateUpdate() {
    if (firePos && muzzleEffect) {
        muzzleEffect->transform().SetRotation(firePos->Rotation());
    }
}

void RechargeShootingMechanism::UpdateFiring() {
    // No charge builds during the cooldown or on an empty magazine; the gun idles and the timer
    // stays where it is.
    if (coolDown > 0 || gun->LoadedBulletCount() <= 0) {
        gun->PlayIdleAnim();
        return;
    }
    if (gun->gunAnimator) {
        gun->gunAnimator->SetBool(Hand::ShootKeyHash, true);
        gun->gunAnimator->SetBool(Hand::IdleKeyHash, false);
    }
    gun->hand->PlayRechargeAnim(true);
    // Tested before the timer advances, so the shot goes one frame after the charge fills: with a
    // rechargeTime of 1 and frames of 0.25 seconds, four frames fill it and the fifth fires.
    if (timer >= rechargeTime) {
        gun->hand->PlayShootAnim();
        Fire();
        if (sfxRecharge) {
            sfxRecharge->Stop();
        }
        return;
    }
    // The timer is zero only on the first frame of a charge, so the sparks and smoke start once
    // for each charge.
    if (timer <= 0) {
        PlayBuffEffect();
    }
    // Starts the sound again if it ends before the charge is full.
    if (sfxRecharge && !sfxRecharge->IsPlaying()) {
        PlayWeaponSound(sfxRecharge.Get());
    }
    ShowRechargeEffect(true);
    timer += engine::Time::Delta();
}

void RechargeShootingMechanism::Fire() {
    coolDown = maxCoolDown;
    _countMuzzleEffect = countMuzzleEffect;
    gun->DecreaseBullets();
    PlayShootSound();
    if (muzzleEffect) {
        muzzleEffect->Play();
    }
    timer = 0;
    ShowRechargeEffect(false);
}

void RechargeShootingMechanism::PlayBuffEffect() {
    if (magParticles) {
        magParticles->startLifetime = maxCoolDown + MagParticleSlack;
        magParticles->Play();
    }
    if (smokeParticles) {
        smokeParticles->Play();
    }
}

void RechargeShootingMechanism::StopBuffEffect() {
    if (magParticles) {
        magParticles->Stop();
        magParticles->Clear();
    }
    if (smokeParticles) {
        smokeParticles->Stop();
    }
}

void RechargeShootingMechanism::ShowRechargeEffect(bool shown) {
    if (rechargeEffect) {
        rechargeEffect->SetActive(shown);
    }
}

void RechargeShootingMechanism::CancelFiringRequest() {
    ShootingMechanism::CancelFiringRequest();
    PlayIdleAnim();
    // Besides dropping the charge, zero makes the next press start the sparks and smoke afresh.
    timer = 0;
    ShowRechargeEffect(false);
    gun->hand->PlayRechargeAnim(false);
    StopBuffEffect();
}

void RechargeShootingMechanism::Reload() {
    gun->hand->PlayRechargeAnim(false);
    ShootingMechanism::Reload();
    PlayIdleAnim();
}

void RechargeShootingMechanism::SetActive(bool value) {
    ShootingMechanism::SetActive(value);
    if (lightMuzzle) {
        lightMuzzle->gameObject().SetActive(value);
    }
    if (muzzleEffect) {
        muzzleEffect->gameObject().SetActive(value);
    }
}

void RechargeShootingMechanism::Reset(ResetMode mode) {
    // The base reset calls the virtual CancelFiringRequest, so a partial charge goes too, except
    // between goldrush waves, where the base returns early and only the cooldown is cleared.
    ShootingMechanism::Reset(mode);
    coolDown = 0;
}

} // namespace Grimhollow
