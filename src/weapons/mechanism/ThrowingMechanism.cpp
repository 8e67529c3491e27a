/*
 * Swings the throw force while the trigger is held and throws on release, through
 * CancelFiringRequest. The update replaces the base one, so it repeats the arms check and ends
 * reloads by time alone. Throw starts the cooldown, which blocks aiming until it runs out.
 */
#include "weapons/mechanism/ThrowingMechanism.h"

#include "battle/bot/BotManager.h"
#include "data/weapons/GunSpec.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/Hand.h"

#include <algorithm>
#include <cmath>

namespace Grimhollow {

void ThrowingMechanism::ApplyAnimationScales() {
    ShootingMechanism::ApplyAnimationScales();
    if (!DrivesHand()) {
        return;
    }
    if (int baseRate = gunSpec().baseFireRateInRpm; baseRate != 0) {
        shootSpeedScale = float(fireRate / baseRate);
    }
    gun->hand->SetShootSpeedScale(shootSpeedScale);
    gun->SetShootSpeedScale(shootSpeedScale);
}

void ThrowingMechanism::OnUpdate() {
    if (!gun->hand->IsHandReady()) {
        return;
    }
    if (requestFire && !isReloading_ && coolDown <= 0 && gun->LoadedBulletCount() > 0) {
        isAiming = true;
        UpdateFiring();
        // A bot does not wait for a release: it throws in the first aiming frame, with the softest
        // force.
        if (BotManager::IsBotPlaying()) {
            force = minForce;
            Throw();
        }
    } else {
        isAiming = false;
    }
    CheckReload();
    if (isReloading_) {
        UpdateReloading();
    }
    if (coolDown > 0) {
        coolDown -= engine::Time::Delta();
        // True only in the frame that crosses zero, so idle is started once.
        if (coolDown <= 0) {
            gun->PlayIdleAnim();
        }
    }
}

void ThrowingMechanism::UpdateFiring() {
    UpdateThrowForce();
}

void ThrowingMechanism::UpdateThrowForce() {
    constexpr float QuarterTurn = 1.5707964f;
    timeValue += engine::Time::Delta();
    // The quarter turn starts the swing at its soft end: at time 0 the sine is -1, giving 0; at
    // speed 2 it reaches 1, maxForce, after about 1.57 seconds.
    desiredValue = (std::sin(timeValue * speed - QuarterTurn) + 1) / 2;
    float a = std::clamp(desiredValue, 0.0f, 1.0f);
    force = minForce + a * (maxForce - minForce);
}

void ThrowingMechanism::RequestFiring() {
    ShootingMechanism::RequestFiring();
    timeValue = 0;
}

void ThrowingMechanism::CancelFiringRequest() {
    if (BotManager::IsBotPlaying()) {
        return; // the bot has thrown already
    }
    // Without a loaded bullet, or during a reload or cooldown, the update leaves isAiming false,
    // so letting go throws nothing.
    if (isAiming) {
        Throw();
    }
    ShootingMechanism::CancelFiringRequest();
}

void ThrowingMechanism::Throw() {
    isAiming = false;
    coolDown = maxCoolDown;
    PlayShootAnim();
    PlayShootSound();
}

} // namespace Grimhollow
