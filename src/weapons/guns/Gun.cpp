/*
 * Keeps a weapon's magazine and reserve and passes its animation commands to the gun's animators
 * and the arms together. A reset fills the magazine from a fresh reserve, shots take rounds out
 * one by one, and RefillBullets moves rounds across, announcing the new count through
 * BulletCountChanged. The play methods use the hand without testing it, so it must be set before
 * they are called.
 */
#include "weapons/guns/Gun.h"

#include "battle/flow/BattleFlow.h"
#include "data/weapons/GunSpec.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "ui/manager/BattleUiManager.h"
#include "weapons/guns/Hand.h"
#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/player/Player.h"

#include <algorithm>

namespace Grimhollow {

template <class F>
void Gun::ForGunAnimators(F&& set) {
    if (gunAnimator) {
        set(*gunAnimator);
    }
    if (secondGunAnimator) {
        set(*secondGunAnimator);
    }
}

void Gun::OnStart() {
    HitCount.SetValue(0);
    if (sfxShoot) {
        // The source's own pitch is the centre RandomAudioPitch varies around, so it has to be
        // read before that method first changes it.
        audioPitch = sfxShoot->Pitch();
    }
    Reset(ResetMode::RETRY);
}

void Gun::SetLoadedBulletCount(int value) {
    bulletValue = value;
    BulletCountChanged.OnNext({});
}

bool Gun::Usable() const {
    return spec->gunLevel > 0 && remainingAmmo_ + bulletValue > 0;
}

// With a magazine of 30, 12 loaded and 10 in reserve, 18 are missing, so a clip reload moves 10
// and leaves 22 loaded and none in reserve; a bullet-by-bullet reload moves 1 and leaves 13.
// Rounds dropped by a reset do not go back to the reserve.
void Gun::RefillBullets(bool reset) {
    if (reset) {
        bulletValue = 0;
    }
    int missing = spec->magazineSize - bulletValue;
    if (missing < 1 || remainingAmmo_ < 1) {
        return;
    }
    int n = std::min(remainingAmmo_, missing);
    if (!reset && _reloadType == Grimhollow::ReloadType::Bullet) {
        n = 1;
    }
    // Unlimited ammunition still needs a reserve of at least 1 to get past the test above; it just
    // does not use it up.
    if (!spec->unlimitedAmmo) {
        remainingAmmo_ -= n;
    }
    SetLoadedBulletCount(bulletValue + n);
    // Called after the count has changed, so the animators get the number still missing after this
    // round.
    CheckingAmmoToFill(reset);
}

void Gun::DecreaseBullets() {
    SetLoadedBulletCount(bulletValue - 1);
    // The sound goes with the shot that empties the magazine, whatever is left in reserve.
    if (bulletValue <= 0 && sfxOutOfAmmo) {
        shooting->PlayOutOfAmmoSound(0);
    }
}

int Gun::CheckingAmmoToFill(bool reset) {
    // Limited by the reserve: with a magazine of 8, 5 loaded and 2 in reserve the result is 2, not
    // 3. The inner max keeps the upper bound from falling below 0, which std::clamp does not
    // allow.
    int missing = std::clamp(spec->magazineSize - bulletValue, 0, std::max(remainingAmmo_, 0));
    // The arms' controller counts the rounds too: a rig without a gun animator of its own repeats the
    // round-by-round cycle from the arms alone.
    if (_reloadType == Grimhollow::ReloadType::Bullet && !reset && hand && hand->anim) {
        ForGunAnimators([&](engine::Animator& a) { a.SetInteger(Hand::ReloadCountKeyHash, missing); });
        hand->anim->SetInteger(Hand::ReloadCountKeyHash, missing);
    }
    return missing;
}

void Gun::RandomAudioPitch() {
    // A sound still playing keeps its pitch, as a change now would be heard in the middle of it.
    if (!sfxShoot || sfxShoot->IsPlaying()) {
        return;
    }
    auto& random = engine::Random::Shared();
    // The offset is added to the stored pitch, not the current one, so the changes do not pile up:
    // from 1 the result stays between 0.8 and 1.25.
    sfxShoot->SetPitch(audioPitch + random.Range(-0.2f, 0.25f));
    if (sfxHit) {
        sfxHit->SetPitch(audioPitch + random.Range(-0.2f, 0.25f));
    }
}

void Gun::Reset(ResetMode /*mode*/) {
    auto* player = Player::Instance();
    auto* flow = BattleFlow::Instance();
    if (player != nullptr && player->gameMode == Tolvane::GameDefine::EGameMode::Goldrush &&
        flow != nullptr && flow->isInBattle && BattleUiManager::CurrentScreen == "Battle") {
        return; // a running goldrush battle keeps its ammunition across its waves
    }
    if (spec) {
        remainingAmmo_ = spec->totalAmmoInWave;
        RefillBullets(true);
    }
}

void Gun::SetActive(bool value) {
    // Only a repeated show is skipped; a repeated hide runs through, so the renderers are switched
    // off even when isActive was already false.
    if (isActive && value) {
        return;
    }
    gameObject().SetActive(true);
    for (auto& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(value);
        }
    }
    shooting->SetActive(value);
    isActive = value;
    // Showing or hiding starts the combo over, so a weapon does not come back halfway through it.
    HitCount.SetValue(0);
}

// The subscription is tied to `owner`, not to the gun. The hand is looked up on each change, so
// arms assigned later are still reached.
void Gun::ForwardHitCount(engine::Component& owner) {
    HitCount
        .Subscribe([this](int value) {
            if (gunAnimator) {
                gunAnimator->SetInteger(Hand::HitCountKeyHash, value);
            }
            if (hand && hand->anim) {
                hand->anim->SetInteger(Hand::HitCountKeyHash, value);
            }
        })
        .AddTo(owner);
}

void Gun::PlayShootAnim() {
    // Shoot and idle are lasting flags, not triggers, so each call must clear the other or both
    // would stay set.
    ForGunAnimators([](engine::Animator& a) {
        a.SetBool(Hand::ShootKeyHash, true);
        a.SetBool(Hand::IdleKeyHash, false);
    });
    hand->PlayShootAnim();
}

void Gun::PlayIdleAnim() {
    ForGunAnimators([](engine::Animator& a) {
        a.SetBool(Hand::IdleKeyHash, true);
        a.SetBool(Hand::ShootKeyHash, false);
        a.SetBool(Hand::HandUpKeyHash, false);
    });
    hand->PlayIdleAnim();
}

void Gun::PlayReloadAnim() {
    ForGunAnimators([](engine::Animator& a) { a.SetTrigger(Hand::ReloadKeyHash); });
    hand->PlayReloadAnim();
}

void Gun::PlayHandDown() {
    ForGunAnimators([](engine::Animator& a) {
        a.SetBool(Hand::IsActiveKeyHash, false);
        a.SetBool(Hand::HandUpKeyHash, false);
    });
    if (secondGunAnimator) {
        secondGunAnimator->gameObject().SetActive(false);
    }
    hand->PlayHandDown();
}

void Gun::PlayHandUp(bool inStartMenu) {
    shooting->ApplyAnimationScales();
    int weaponType = int(_weaponType);
    int reloadType = int(_reloadType);
    ForGunAnimators([&](engine::Animator& a) {
        // The weapon model stays at rest in the lobby's hands; the second gun always comes up.
        a.SetBool(Hand::IsActiveKeyHash, &a == secondGunAnimator.Get() || !inStartMenu);
        a.SetInteger(Hand::WeaponTypeKeyHash, weaponType);
        a.SetInteger(Hand::ReloadTypeKeyHash, reloadType);
        a.SetBool(Hand::HandUpKeyHash, true);
    });
    hand->SetHandUp(weaponType, reloadType);
    hand->PlayHandUp();
}

// Reaches the gun's animators only; the arms take their scale through Hand::SetReloadSpeedScale.
void Gun::SetReloadSpeedScale(float value) {
    ForGunAnimators([&](engine::Animator& a) { a.SetFloat(Hand::ReloadScaleKeyHash, value); });
}

void Gun::SetShootSpeedScale(float value) {
    ForGunAnimators([&](engine::Animator& a) { a.SetFloat(Hand::ShootScaleKeyHash, value); });
}

} // namespace Grimhollow
