/*
 * Turns a held trigger into repeated shots. The update first runs the base state machine, which
 * calls UpdateFiring when the arms are ready and no reload runs, and then counts down the cooldown
 * and fades the muzzle light. Fire restarts both timers, spends ammunition and plays the effects
 * of the shot.
 */
#include "weapons/mechanism/AutomaticShootingMechanism.h"

#include "data/weapons/GunSpec.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/Hand.h"
#include "weapons/player/CameraShaker.h"

#include <algorithm>

namespace Grimhollow {

float AutomaticShootingMechanism::ReadinessPercent() const {
    // 1 means ready: with a maxCoolDown of 0.1 and 0.025 left, the result is 0.75.
    return 1 - std::clamp(coolDown / maxCoolDown, 0.0f, 1.0f);
}

void AutomaticShootingMechanism::ApplyAnimationScales() {
    ShootingMechanism::ApplyAnimationScales();
    if (!DrivesHand()) {
        return;
    }
    int baseRate = gunSpec().baseFireRateInRpm;
    if (baseRate != 0) {
        // Whole steps on purpose: the shot clip plays at 1x until the rate has at least doubled.
        shootSpeedScale = float(fireRate / baseRate);
    }
    gun->hand->SetShootSpeedScale(shootSpeedScale);
}

void AutomaticShootingMechanism::OnUpdate() {
    ShootingMechanism::OnUpdate();
    if (coolDown > 0) {
        _isInCooldownTime = true;
        // Real time: the rate of fire does not follow the game's time scale (the bot's speed-up).
        coolDown -= engine::Time::UnscaledDelta();
    }
    if (_countMuzzleEffect > 0) {
        _countMuzzleEffect -= engine::Time::Delta();
        if (lightMuzzle) {
            // With 0.05 of 0.1 seconds left the light has half its intensity; the max keeps the
            // last step, which may overshoot zero, from giving a negative one.
            lightMuzzle->intensity =
                std::max(_countMuzzleEffect, 0.0f) / countMuzzleEffect * float(lightIntensity);
        }
    }
}

void AutomaticShootingMechanism::UpdateFiring() {
    if (gun->LoadedBulletCount() <= 0) {
        return;
    }
    if (_isCooldownBasedOnAnim) {
        if (_animFireIsDone) {
            Fire();
            // Clearing the flag lets one finished animation release one shot; the cooldown is not
            // consulted on this path.
            _animFireIsDone = false;
        }
    } else if (coolDown <= 0) {
        Fire();
    }
}

void AutomaticShootingMechanism::Fire() {
    _isInCooldownTime = false;
    // Set rather than added to, so time overshot below zero is not carried into the next shot.
    coolDown = maxCoolDown;
    _countMuzzleEffect = countMuzzleEffect;
    gun->DecreaseBullets();
    PlayShootAnim();
    PlayShootSound();
    PlayShellSound(200);
    PlayMuzzleEffect();
    ShakeCamera();
}

void AutomaticShootingMechanism::ShakeCamera() {
    if (auto* shaker = fireShake > 0 ? CameraShaker::Instance() : nullptr) {
        // A shot never calms a stronger shake already running, a blast's say.
        shaker->DoCameraShake(std::max(shaker->currentShakeAmount, fireShake));
    }
}

void AutomaticShootingMechanism::PlayMuzzleEffect() {
    _countMuzzleEffect = countMuzzleEffect;
    if (muzzleEffect) {
        muzzleEffect->Play();
    }
}

void AutomaticShootingMechanism::CancelFiringRequest() {
    ShootingMechanism::CancelFiringRequest();
    PlayIdleAnim();
}

void AutomaticShootingMechanism::Reload() {
    ShootingMechanism::Reload();
    PlayIdleAnim();
}

void AutomaticShootingMechanism::SetActive(bool value) {
    ShootingMechanism::SetActive(value);
    if (lightMuzzle) {
        lightMuzzle->gameObject().SetActive(value);
    }
    if (muzzleEffect) {
        muzzleEffect->gameObject().SetActive(value);
    }
}

void AutomaticShootingMechanism::Reset(ResetMode mode) {
    ShootingMechanism::Reset(mode);
    // Cleared even when the base reset returns early between goldrush waves.
    coolDown = 0;
}

} // namespace Grimhollow
