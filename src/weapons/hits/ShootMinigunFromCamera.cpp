#include "weapons/hits/ShootMinigunFromCamera.h"

#include "data/weapons/GunSpec.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "weapons/guns/AccuracyModifier.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/Hand.h"
#include "weapons/guns/WeaponSound.h"

namespace Grimhollow {

void ShootMinigunFromCamera::Fire() {
    // The held trigger keeps the barrels spinning (or starts them) on every call.
    PlayShootAnim();
    if (!gun->hand->anim->IsInState(ShootState)) {
        // Still spinning up: no bullet and no cooldown, so the next frame asks again.
        return;
    }
    _isInCooldownTime = false;
    coolDown = maxCoolDown;
    _countMuzzleEffect = countMuzzleEffect;
    gun->DecreaseBullets();
    PlayMinigunSound();
    PlayShellSound(200);
    PlayMuzzleEffect();
    ShakeCamera();
    PlayShellEffect();
    for (int pellet = 0; pellet < gunSpec().bulletAmount; ++pellet) {
        KillOnHit(accuracy->FireSingleShot(aimingCamera->transform()));
        PlayTrailEffect();
    }
}

void ShootMinigunFromCamera::PlayMinigunSound() {
    for (auto& source : fireSoundSources) {
        if (source && !source->IsPlaying()) {
            PlayWeaponSound(source.Get());
            return;
        }
    }
    // Every source still rings: the gun's own shot sound takes this one.
    PlayShootSound();
}

} // namespace Grimhollow
