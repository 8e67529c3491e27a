#pragma once

#include "battle/wave/IResetable.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reactive/StreamError.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class AudioSource;
}

namespace Grimhollow {

class AccuracyModifier;
class Gun;
class GunSpec;
class ZombieBodyPart;
class ZombieHealth;

/// The firing state machine of one weapon: turns a held trigger into shots at the weapon's rate,
/// spends the magazine, starts reloads and ends them on the hand's event (or by the timer), and drives
/// the gun's animations and sounds. What one shot is belongs to the families derived from it.
///
/// It sits beside its Gun and GunSpec on the weapon's object and runs only while the weapon is in hand.
class ShootingMechanism : public engine::Component, public IResetable {
public:
    /// One hit, handed from the weapons to zombie damage. Each family keeps one and overwrites it.
    struct Impact {
        /// The zombie's root when the collider belongs to one, else the collider's own transform.
        engine::Ref<engine::Transform> transform;
        engine::RaycastHit hit;
        engine::Ref<ZombieBodyPart> part; ///< the hit box met, or none
    };

    static constexpr float MinInMili = 60; ///< seconds of one minute

    engine::Ref<Gun> gun;
    int fireRate = 800; ///< shots a minute, copied from the spec
    engine::Ref<AccuracyModifier> accuracy;
    /// True: a reload ends only on the hand's reload-done event; false: also when its time is up.
    bool isAnimReloadDoneByEvent = false;

    engine::Subject<engine::Unit> ConfigApplied;
    /// A multi-shot action has ended; the rack then checks whether the weapon can still fire.
    engine::Subject<engine::Unit> OnFinishFiring;

    float maxCoolDown = 0;      ///< seconds between two shots
    bool requestFire = false;   ///< the trigger is held
    float reloadSpeedScale = 1; ///< reload animation speed: level-1 reload time over the current one
    double lastReloadTimeInMillisecond = 0; ///< game clock when the reload (or its cycle) began

    bool IsReloading() const { return isReloading_; }
    bool IsFiring() const { return isFiring_; }
    GunSpec& gunSpec() const;
    float ReloadPercent() const;
    bool ReloadExpired() const;

    virtual void ApplyGunSpec();
    virtual void ApplyAnimationScales();
    virtual void CheckReload();
    virtual void RequestFiring();
    virtual void CancelFiringRequest();
    virtual void Reload();
    virtual void AnimEventReloadDone();
    virtual void AnimHandUpDone();
    virtual void AnimHandDownDone();
    virtual void SetActive(bool value);
    void Reset(ResetMode mode) override;
    /// After a damaging hit: on a kill, the headshot feedback for a head and `killCount` for the streak.
    virtual void CheckKillFeedback(const Impact& impact, ZombieHealth& zombie, int killCount);

    /// The reload button: only when not reloading, with a reserve and room in the magazine.
    void RequestReload();
    void PlayHandUp();
    /// Lowers the weapon. The trigger's request goes with it, so that the weapon does not fire by
    /// itself when it is next raised.
    void PlayHandDown();

    void CheckRefillAmmoBulletByBullet();
    void UpdateReloading();
    void PlayShootAnim();
    void PlayIdleAnim();
    void PlayReloadAnim();
    void PlayShootSound();
    void PlayHitSound();
    void StopShootSound();
    /// Delays in milliseconds of real time.
    void PlayShellSound(int delay);
    void PlayOutOfAmmoSound(int delay);
    void PlayHandUpInGameSound(int delay);
    void PlayHandUpLobbySound(int delay);

protected:
    /// The arms are shown and hold this weapon: only then does it set their speeds, since weapons that
    /// share the arms would otherwise overwrite each other's.
    bool DrivesHand() const;

    /// The shot decision of a frame in which the trigger is held and no reload runs.
    virtual void UpdateFiring() = 0;

    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    bool isReloading_ = false;
    bool isFiring_ = false;

private:
    void PlayLater(engine::Ref<engine::AudioSource> source, int delay);

    std::uint64_t specConnection_ = 0;
};

} // namespace Grimhollow
