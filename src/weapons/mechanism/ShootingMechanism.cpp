/*
 * Runs the trigger, magazine and reload states that the weapon families share. Creation copies the
 * spec's rates and subscribes to the hand's events. From then on each update waits for ready arms,
 * lets the derived UpdateFiring decide on a shot, starts a reload if the magazine is empty, and
 * ends a reload whose time is up. Raising and lowering tell the shared hand which weapon is
 * concerned, and the event handlers use that to pick out their own events.
 */
#include "weapons/mechanism/ShootingMechanism.h"

#include "battle/zombie/ZombieBodyPart.h"
#include "battle/zombie/ZombieHealth.h"
#include "data/weapons/GunSpec.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "ui/hud/KillFeedbackManager.h"
#include "ui/manager/BattleUiManager.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/Hand.h"
#include "weapons/guns/WeaponSound.h"
#include "weapons/loadout/SecondWeaponSelector.h"
#include "weapons/player/Player.h"

namespace Grimhollow {

namespace {
// Milliseconds, so that it compares directly with the spec's reload time.
double GameClockMs() {
    return engine::Time::Now() * 1000.0;
}

// The source is taken by value because the coroutine outlives the caller's argument. A delay of
// 200 waits 0.2 seconds.
engine::Routine PlayAfter(engine::Ref<engine::AudioSource> source, int delay) {
    // Real time: a shell still drops behind the pause screen.
    co_await engine::RealSeconds{float(delay) / 1000.0f};
    PlayWeaponSound(source.Get());
}
} // namespace

GunSpec& ShootingMechanism::gunSpec() const {
    return *gun->spec;
}

float ShootingMechanism::ReloadPercent() const {
    // 500 ms into a reload of 2000 ms gives 0.25. The value is not clamped and passes 1 once the
    // time is over.
    return float((GameClockMs() - lastReloadTimeInMillisecond) / gunSpec().reloadTimeInMillisecond);
}

bool ShootingMechanism::ReloadExpired() const {
    return GameClockMs() - lastReloadTimeInMillisecond > gunSpec().reloadTimeInMillisecond;
}

void ShootingMechanism::OnCreated() {
    ApplyGunSpec();
    // Every weapon follows its sheet: an upgrade's rate and reload time apply at once.
    specConnection_ = gunSpec().SpecUpdated.Connect([this] { ApplyGunSpec(); });
    // A shared hand tells every weapon it holds; each keeps only the events that are its own.
    Hand& hand = *gun->hand;
    hand.OnAnimEventReloadDone
        .Subscribe([this] {
            if (gun->hand->Holder() == this) {
                AnimEventReloadDone();
            }
        })
        .AddTo(*this);
    // Matched on the lowered weapon, the one PlayHandDown gave to the hand, while the other two
    // events are matched on the holder.
    hand.OnEndHandDown
        .Subscribe([this] {
            if (gun->hand->Lowered() == this) {
                AnimHandDownDone();
            }
        })
        .AddTo(*this);
    hand.OnEndHandUp
        .Subscribe([this] {
            if (gun->hand->Holder() == this) {
                AnimHandUpDone();
            }
        })
        .AddTo(*this);
}

void ShootingMechanism::OnDestroyed() {
    if (gun && gun->spec) {
        // The connected lambda captures this component, so it must not outlive it.
        gun->spec->SpecUpdated.Disconnect(specConnection_);
    }
}

void ShootingMechanism::OnEnabled() {
    ApplyAnimationScales();
}

void ShootingMechanism::OnDisabled() {
    // A reload under way is abandoned without loading anything; the trigger's request is left as
    // it is.
    isReloading_ = false;
    isFiring_ = false;
}

void ShootingMechanism::ApplyGunSpec() {
    GunSpec& spec = gunSpec();
    fireRate = spec.fireRateInRpm;
    // 600 shots a minute give 60 / 600 = 0.1 seconds between shots.
    maxCoolDown = MinInMili / float(spec.fireRateInRpm);
    // A base time of 3000 ms over a current 2000 ms plays the reload 1.5 times as fast, so the
    // clip keeps pace with the timer.
    reloadSpeedScale = spec.baseReloadTime / spec.reloadTimeInMillisecond;
    // This runs on every spec update, not just at creation, so an upgrade also resets the reserve
    // to the wave's total and refills the magazine.
    gun->SetRemainingAmmo(spec.totalAmmoInWave);
    gun->RefillBullets(true);
    // Has to follow the fireRate assignment, since derived overrides work out the shot animation's
    // speed from it.
    ApplyAnimationScales();
    ConfigApplied.OnNext({});
}

bool ShootingMechanism::DrivesHand() const {
    const Hand& hand = *gun->hand;
    return hand.gameObject().ActiveInHierarchy() && hand.Holder() == this;
}

void ShootingMechanism::ApplyAnimationScales() {
    if (!DrivesHand()) {
        return;
    }
    gun->hand->SetReloadSpeedScale(reloadSpeedScale);
    if (gun->gunAnimator) {
        gun->gunAnimator->SetFloat(Hand::ReloadScaleKeyHash, reloadSpeedScale);
    }
}

void ShootingMechanism::OnUpdate() {
    if (!gun->hand->IsHandReady()) {
        return; // lowering or raising: the request waits
    }
    if (requestFire && !isReloading_) {
        UpdateFiring();
    }
    // Comes after firing, so the shot that empties the magazine starts the reload in the same
    // frame.
    CheckReload();
    if (!isAnimReloadDoneByEvent && isReloading_ && ReloadExpired()) {
        AnimEventReloadDone();
    }
}

void ShootingMechanism::CheckReload() {
    if (!isReloading_ && gun->LoadedBulletCount() <= 0 && gun->RemainingAmmo() > 0) {
        Reload();
    }
}

void ShootingMechanism::RequestFiring() {
    requestFire = true;
    // Bullets already loaded one by one may be fired at once; a clip reload is never cut short.
    if (isReloading_ && gun->ReloadType() == ReloadType::Bullet && gun->LoadedBulletCount() > 0) {
        // Only the state is dropped, which lets the next update fire; the bullets loaded so far
        // stay in the magazine.
        isReloading_ = false;
    }
}

void ShootingMechanism::CancelFiringRequest() {
    requestFire = false;
}

void ShootingMechanism::RequestReload() {
    // Only arms that are up can reload: a trigger set while they come up is lost on the way, and the
    // weapon would wait for the end of a reload that never plays. An empty weapon reloads itself once up.
    if (!gun->hand->IsHandReady()) {
        return;
    }
    if (!isReloading_ && gun->RemainingAmmo() > 0 && gun->LoadedBulletCount() < gunSpec().magazineSize) {
        Reload();
    }
}

void ShootingMechanism::Reload() {
    // A repeated call must not restart the clock of the reload already running.
    if (isReloading_) {
        return;
    }
    isReloading_ = true;
    lastReloadTimeInMillisecond = GameClockMs();
    gun->PlayReloadAnim();
}

void ShootingMechanism::AnimEventReloadDone() {
    // The hand's event and the timer can both report the same reload; the later one finds nothing
    // running and loads nothing, unless a new cycle has begun.
    if (!isReloading_) {
        return;
    }
    gun->RefillBullets(false);
    isReloading_ = false;
    // Must come after the flag is cleared, because it may set it again for the next bullet.
    CheckRefillAmmoBulletByBullet();
}

void ShootingMechanism::CheckRefillAmmoBulletByBullet() {
    // With 3 of 5 bullets loaded and 8 in reserve, two more cycles run; the check after the second
    // finds a full magazine and stops.
    if (gun->ReloadType() == ReloadType::Bullet && gun->LoadedBulletCount() < gunSpec().magazineSize &&
        gun->RemainingAmmo() > 0) {
        // The animators repeat the cycle from "ReloadCount"; no new trigger.
        isReloading_ = true;
        lastReloadTimeInMillisecond = GameClockMs();
    }
}

// Ends a reload by time alone, whatever isAnimReloadDoneByEvent says, for a family whose update
// does not go through the base one.
void ShootingMechanism::UpdateReloading() {
    if (ReloadExpired()) {
        AnimEventReloadDone();
    }
}

void ShootingMechanism::AnimHandUpDone() {
    gun->PlayIdleAnim();
}

void ShootingMechanism::AnimHandDownDone() {
    gun->PlayIdleAnim();
    // Lowering cancels the reload without loading its bullets; if the magazine is empty,
    // CheckReload starts a new one once the arms are up again.
    isReloading_ = false;
    isFiring_ = false;
}

void ShootingMechanism::SetActive(bool value) {
    SetEnabled(value);
}

void ShootingMechanism::Reset(ResetMode mode) {
    auto* player = Player::Instance();
    if (mode == ResetMode::NEXT_LEVEL && player != nullptr &&
        player->gameMode == Tolvane::GameDefine::EGameMode::Goldrush) {
        return; // a goldrush battle runs on from wave to wave
    }
    CancelFiringRequest();
    if (gun->gunAnimator) {
        gun->gunAnimator->SetBool(Hand::IsActiveKeyHash, false);
        // A reload trigger still pending would play the animation after the reload state has been
        // cleared.
        gun->gunAnimator->ResetTrigger(Hand::ReloadKeyHash);
        gun->PlayIdleAnim();
    }
    isReloading_ = false;
}

void ShootingMechanism::CheckKillFeedback(const Impact& impact, ZombieHealth& zombie, int killCount) {
    // Damage must be applied before this call, since a zombie still alive counts for nothing.
    if (zombie.IsAlive()) {
        return;
    }
    auto* feedback = KillFeedbackManager::Instance();
    if (feedback == nullptr) {
        return;
    }
    // A hit without a hit box still counts as a kill, just not as a headshot.
    if (impact.part && impact.part->BodyPart() == Tolvane::GameDefine::EBodyPart::Head) {
        feedback->ShowFeedbackHeadshot(impact.part->transform().Position());
    }
    feedback->UpdateKill(killCount);
}

void ShootingMechanism::PlayHandUp() {
    // The hand must name this weapon as holder before the gun is activated: ApplyAnimationScales,
    // which OnEnabled runs, does nothing for a weapon that is not the holder.
    gun->hand->Hold(*this);
    gun->SetActive(true);
    if (auto* player = Player::Instance(); player != nullptr && player->secondWeaponSelector &&
                                           gunSpec().gunId == Tolvane::GameDefine::BOLTER_THE_DUAL) {
        player->secondWeaponSelector->SetupSecondWeapon(gunSpec().gunId);
    }
    bool inStartMenu = BattleUiManager::CurrentScreen == "StartMenu";
    if (inStartMenu) {
        PlayHandUpLobbySound(0);
    } else {
        PlayHandUpInGameSound(0);
    }
    gun->PlayHandUp(inStartMenu);
}

void ShootingMechanism::PlayHandDown() {
    requestFire = false;
    gun->hand->Lower(*this);
    gun->PlayHandDown();
}

void ShootingMechanism::PlayShootAnim() {
    gun->PlayShootAnim();
}
void ShootingMechanism::PlayIdleAnim() {
    gun->PlayIdleAnim();
}
void ShootingMechanism::PlayReloadAnim() {
    gun->PlayReloadAnim();
}

void ShootingMechanism::PlayShootSound() {
    if (gun->sfxShoot) {
        PlayWeaponSound(gun->sfxShoot.Get());
        gun->RandomAudioPitch();
    }
}

void ShootingMechanism::PlayHitSound() {
    if (gun->sfxHit) {
        PlayWeaponSound(gun->sfxHit.Get());
        gun->RandomAudioPitch();
    }
}

void ShootingMechanism::StopShootSound() {
    if (gun->sfxShoot) {
        gun->sfxShoot->Stop();
    }
}

void ShootingMechanism::PlayLater(engine::Ref<engine::AudioSource> source, int delay) {
    if (!source) {
        return;
    }
    // Zero or less plays at once, without starting a routine.
    if (delay <= 0) {
        PlayWeaponSound(source.Get());
        return;
    }
    // Owned by the gun, which stays active while hidden, so a switch does not cut the sound short.
    gun->Run(PlayAfter(std::move(source), delay));
}

void ShootingMechanism::PlayShellSound(int delay) {
    PlayLater(gun->sfxShell, delay);
}
void ShootingMechanism::PlayOutOfAmmoSound(int delay) {
    PlayLater(gun->sfxOutOfAmmo, delay);
}
void ShootingMechanism::PlayHandUpInGameSound(int delay) {
    PlayLater(gun->sfxHandUpInGame, delay);
}
void ShootingMechanism::PlayHandUpLobbySound(int delay) {
    PlayLater(gun->sfxHandUpLobby, delay);
}

} // namespace Grimhollow
