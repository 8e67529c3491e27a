/*
 * Drives a flame that is either burning or out, with isAutoShooting as the state. UpdateFiring
 * lights it when there is fuel and afterwards charges fuel for the time it burns. Release, reload,
 * an empty tank, deactivation and disabling all end in StopAutoShooting, which returns effect,
 * light, sound and animation to idle together.
 */
#include "weapons/flame/ShootFromParticle.h"

#include "data/weapons/GunSpec.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "weapons/flame/Flame.h"
#include "weapons/guns/ArsenalGuns.h"
#include "weapons/guns/WeaponSound.h"

namespace Grimhollow {

Flamethrower* ShootFromParticle::flamethrower() const {
    // Null when the gun is of another type; the flame and idle sound are then skipped, while fuel
    // and light still work.
    return dynamic_cast<Flamethrower*>(gun.Get());
}

void ShootFromParticle::ApplyGunSpec() {
    if (Flamethrower* thrower = flamethrower(); thrower && thrower->flame) {
        thrower->flame->damage = gunSpec().damage;
        // One burn tick per shot period, so a higher fire rate also makes burning zombies lose
        // health faster.
        thrower->flame->damageCastingInterval = MinInMili / float(gunSpec().fireRateInRpm);
    }
    ShootingMechanism::ApplyGunSpec();
}

void ShootFromParticle::OnStart() {
    if (lightMuzzle) {
        lightMuzzle->SetEnabled(false);
    }
    if (Flamethrower* thrower = flamethrower(); thrower && thrower->flame) {
        // Stopped directly, since StopAutoShooting does nothing while isAutoShooting is false.
        thrower->flame->Stop();
    }
}

void ShootFromParticle::UpdateFiring() {
    if (!isAutoShooting) {
        if (gun->LoadedBulletCount() > 0) {
            // The lighting frame is free; fuel is charged from the next call on.
            StartAutoShooting();
        }
        return;
    }
    UpdateFuel();
}

void ShootFromParticle::UpdateFuel() {
    shootingDuration += engine::Time::UnscaledDelta();
    if (shootingDuration > maxCoolDown) {
        // Subtracting keeps the remainder: with a period of 0.1 and frames of 0.04 s, the third
        // frame reaches 0.12, costs one bullet and carries 0.02 over. StopAutoShooting leaves the
        // remainder too, so short bursts add up.
        shootingDuration -= maxCoolDown;
        gun->DecreaseBullets();
    }
    if (gun->LoadedBulletCount() <= 0) {
        StopAutoShooting(); // a dry tank burns nothing, with or without a reserve
    }
}

void ShootFromParticle::StartAutoShooting() {
    Flamethrower* thrower = flamethrower();
    if (thrower && thrower->sfxIdle) {
        thrower->sfxIdle->Stop();
    }
    if (thrower && thrower->flame) {
        thrower->flame->Play();
    }
    PlayShootAnim();
    PlayShootSound();
    if (lightMuzzle) {
        lightMuzzle->SetEnabled(true);
    }
    isAutoShooting = true;
}

void ShootFromParticle::StopAutoShooting() {
    // Callers need not know whether the flame burns; without this check each call would restart
    // the idle animation and sound.
    if (!isAutoShooting) {
        return;
    }
    Flamethrower* thrower = flamethrower();
    PlayIdleAnim();
    StopShootSound();
    // A weapon that is not active gets no idle sound.
    if (thrower && thrower->sfxIdle && gun->isActive) {
        PlayWeaponSound(thrower->sfxIdle.Get());
    }
    if (thrower && thrower->flame) {
        thrower->flame->Stop();
    }
    if (lightMuzzle) {
        lightMuzzle->SetEnabled(false);
    }
    isAutoShooting = false;
}

void ShootFromParticle::CancelFiringRequest() {
    ShootingMechanism::CancelFiringRequest();
    StopAutoShooting();
}

void ShootFromParticle::Reload() {
    ShootingMechanism::Reload();
    // Needed besides the call in StopAutoShooting, which returns early when no flame is burning.
    PlayIdleAnim();
    StopAutoShooting();
}

void ShootFromParticle::SetActive(bool value) {
    if (!value) {
        StopAutoShooting();
    }
    ShootingMechanism::SetActive(value);
    if (lightMuzzle) {
        lightMuzzle->gameObject().SetActive(value);
    }
}

void ShootFromParticle::OnDisabled() {
    StopAutoShooting();
    ShootingMechanism::OnDisabled();
}

} // namespace Grimhollow
