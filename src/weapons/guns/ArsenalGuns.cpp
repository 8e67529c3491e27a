/*
 * Adds each gun's own effects to the showing and hiding done by Gun::SetActive: the flame or
 * lightning object is switched first, then IdlingGun runs the base step and sees to the hum.
 */
#include "weapons/guns/ArsenalGuns.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "weapons/flame/Flame.h"
#include "weapons/guns/WeaponSound.h"
#include "weapons/lightning/LightningManager.h"

namespace Grimhollow {

void IdlingGun::SetActive(bool value) {
    // The base returns early for a gun already shown, but the lines below still run, so showing it
    // twice starts the hum again.
    Gun::SetActive(value);
    if (sfxShoot) {
        sfxShoot->Stop();
    }
    if (!sfxIdle) {
        return;
    }
    if (value) {
        PlayWeaponSound(sfxIdle.Get());
    } else {
        sfxIdle->Stop();
    }
}

void IdlingGun::OnUpdate() {
    if (sfxIdle) {
        sfxIdle->SetVolume(WeaponSoundVolume());
    }
}

void Flamethrower::SetActive(bool value) {
    if (flame) {
        flame->gameObject().SetActive(value);
    }
    IdlingGun::SetActive(value);
}

void ThunderGun::SetActive(bool value) {
    if (lightning) {
        lightning->gameObject().SetActive(value);
    }
    IdlingGun::SetActive(value);
}

} // namespace Grimhollow
