#pragma once

#include "battle/wave/IResetable.h"
#include "engine/core/Ref.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/StreamError.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "weapons/mechanism/ReloadType.h"
#include "weapons/mechanism/WeaponType.h"

#include <vector>

namespace engine {
class Animator;
class AudioSource;
class MeshRenderer;
} // namespace engine

namespace Grimhollow {

class GunSpec;
class Hand;
class ShootingMechanism;

/// What the player sees and hears of one weapon: its renderers, animators and sounds, and its
/// ammunition (magazine and reserve). It sits beside its GunSpec and ShootingMechanism.
class Gun : public engine::Component, public IResetable {
public:
    Grimhollow::WeaponType _weaponType = Grimhollow::WeaponType::Ranged;
    Grimhollow::ReloadType _reloadType = Grimhollow::ReloadType::Clip;
    engine::Ref<engine::AudioSource> sfxShoot, sfxHit, sfxShell, sfxOutOfAmmo, sfxHandUpInGame,
        sfxHandUpLobby;
    engine::Ref<Hand> hand;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    engine::Ref<GunSpec> spec;
    engine::Ref<ShootingMechanism> shooting;
    engine::Ref<engine::Animator> gunAnimator;
    engine::Ref<engine::Animator> secondGunAnimator; ///< the left-hand gun of a dual weapon

    engine::Subject<engine::Unit> BulletCountChanged;
    int bulletValue = 0;
    bool isActive = false;
    float audioPitch = 1;
    /// The combo index: which hand or swing goes next.
    engine::ReactiveProperty<int> HitCount;

    int RemainingAmmo() const { return remainingAmmo_; }
    void SetRemainingAmmo(int value) { remainingAmmo_ = value; }
    int LoadedBulletCount() const { return bulletValue; }
    void SetLoadedBulletCount(int value);
    Grimhollow::ReloadType ReloadType() const { return _reloadType; }
    bool Usable() const;
    bool OutOfAmmo() const { return remainingAmmo_ + bulletValue <= 0; }

    /// Fills the magazine from the reserve (one bullet for a bullet-by-bullet reload); `reset`
    /// empties the magazine first.
    void RefillBullets(bool reset);
    void DecreaseBullets();
    /// The bullets still missing; also tells the animators of a bullet-by-bullet reload.
    int CheckingAmmoToFill(bool reset);
    void RandomAudioPitch();

    /// Refills the weapon, except inside a running goldrush battle.
    void Reset(ResetMode mode) override;
    /// Shows or hides the weapon; the object stays active either way.
    virtual void SetActive(bool value);

    void PlayShootAnim();
    void PlayIdleAnim();
    void PlayReloadAnim();
    void PlayHandDown();
    void PlayHandUp(bool inStartMenu);
    void SetReloadSpeedScale(float value);
    void SetShootSpeedScale(float value);
    /// Hands `HitCount` on to the gun's animator and the arms', which pick the next swing or hand by it.
    void ForwardHitCount(engine::Component& owner);

protected:
    void OnStart() override;

private:
    /// Calls `set` on the gun animator and the second one, each when present.
    template <class F>
    void ForGunAnimators(F&& set);

    int remainingAmmo_ = 0;
};

} // namespace Grimhollow
