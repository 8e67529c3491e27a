/*
 * Drives the moving parts of the battle HUD: health bar, zombie count, heal-kit button, shoot
 * hold, reload bar and crosshair. The health bar and the two counts redraw when a value they
 * subscribed to changes, while the heal-kit button, the reload bar and the crosshair poll their
 * state each frame. Health widgets fall back to the player's health, and weapon widgets to the
 * player's rack, when no reference was set before OnStart. What the widgets subscribe to is
 * dropped again in OnDestroyed.
 */
#include "ui/hud/HudWidgets.h"

#include "battle/Scoring.h"
#include "data/UserData.h"
#include "data/tables/ItemConfig.h"
#include "data/weapons/GunSpec.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "ui/effects/ParticleEffectManager.h"
#include "weapons/guns/AccuracyModifier.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/Hand.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace Grimhollow {

// Drops the earlier subscription first, so a second Bind, such as the one OnStart makes on a
// health already bound, leaves a single listener. The callback holds a Ref to the bar and tests
// it, because a change may arrive once the bar is gone.
void HealthBar::Bind(Health& target) {
    subscription_.Dispose();
    health = engine::Ref<Health>(target);
    engine::Ref<HealthBar> self(this);
    subscription_ = target.OnValueChanged.Subscribe([self](const engine::Unit&) {
        if (self) {
            self->Refresh();
        }
    });
    // Fills the bar at once instead of waiting for the first change.
    Refresh();
}

namespace {
/// The player's health, when the scene has a player and no builder named another.
Health* PlayerHealthOf(const engine::Ref<Health>& given) {
    if (given) {
        return given.Get();
    }
    auto* player = Player::Instance();
    return player != nullptr && player->playerHealth ? player->playerHealth.Get() : nullptr;
}
} // namespace

void HealthBar::OnStart() {
    if (Health* target = PlayerHealthOf(health)) {
        Bind(*target);
    }
}

void HealthBar::OnDestroyed() {
    subscription_.Dispose();
}

// The order matters: the rear image takes the front's current fill before the front starts to
// move, so what shows behind it is the part being lost. Both tweens use real time, so a slowed or
// paused game clock does not hold them.
void HealthBar::Refresh() {
    if (!health || !_remainingHealthImage) {
        return;
    }
    float fill = _remainingHealthImage->fillAmount;
    if (_remainingHpSecondImg) {
        _remainingHpSecondImg->color.a = 1;
        _remainingHpSecondImg->fillAmount = fill;
        // A fade still running from an earlier hit would write the same alpha, so it is cancelled
        // before the new one starts.
        engine::Tweens::CancelTarget(*_remainingHpSecondImg);
        engine::Tween::To(&_remainingHpSecondImg->color.a, 0.0f, _tweenHpSecondTime)
            .WithTarget(*_remainingHpSecondImg)
            .WithClock(engine::TimeBase::Real)
            .InGroup(engine::TweenGroup::Interface);
    }
    // Full health is the base points scaled by a percentage: 200 points at 150 percent give 300,
    // so 150 points left read "150/300" and fill the bar to 0.5. A divisor of zero gives an empty
    // bar instead of a division by zero.
    int divisor = health->originalHealthPoint * health->healthPointPercent / 100;
    if (_txtHealth) {
        _txtHealth->SetText(std::to_string(std::max(0, health->HealthPoint())) + "/" +
                            std::to_string(divisor));
    }
    float target = divisor > 0 ? float(health->HealthPoint()) / float(divisor) : 0.0f;
    engine::Tweens::CancelTarget(*_remainingHealthImage);
    engine::Tween::To(&_remainingHealthImage->fillAmount, target, _tweenHpTime)
        .WithTarget(*_remainingHealthImage)
        .WithClock(engine::TimeBase::Real)
        .InGroup(engine::TweenGroup::Interface);
}

// Either number can change by itself, and the text depends on both, so both are watched. With 30
// zombies and 12 killed it reads "18/30".
void ZombieCounterHud::OnStart() {
    subscriptions_.Add(Scoring::ZombieKilledInWave().Subscribe([this](int) { Show(); }));
    subscriptions_.Add(Scoring::ZombiesInWave().Subscribe([this](int) { Show(); }));
}

void ZombieCounterHud::Show() {
    if (txt) {
        int total = Scoring::ZombiesInWave().Value();
        txt->SetText(std::to_string(total - Scoring::ZombieKilledInWave().Value()) + "/" +
                     std::to_string(total));
    }
}

// Covers the kit count and the health; OnUpdate adds the wait between uses.
bool UIBtnFirstAid::IsValidFirstAid() const {
    return UserData::FirstAid().Value() > 0 && health && !health->IsFullHealth();
}

void UIBtnFirstAid::OnStart() {
    if (Health* target = PlayerHealthOf(health)) {
        health = engine::Ref<Health>(target);
    }
    const auto& items = Tolvane::ItemConfig::Instance();
    // The interval is the second float of the table's first row. If the table, the row or that
    // value is absent, the default from the header stays.
    if (items && !items->dataArray.empty() && items->dataArray[0].floatDatas.size() > 1) {
        usedTimeInterval = items->dataArray[0].floatDatas[1];
    }
    subscriptions_.Add(UserData::FirstAid().Subscribe([this](int count) {
        if (_txtHealCount) {
            _txtHealCount->SetText(std::to_string(count));
        }
    }));
}

void UIBtnFirstAid::OnUpdate() {
    if (_btnFirstAid) {
        bool usable = IsValidFirstAid() && isCompletedWaitTime_;
        // Enabling and disabling go through the animated button, so they are called on a change of
        // state and not each frame.
        if (usable != _btnFirstAid->interactable) {
            usable ? _btnFirstAid->EnableButton() : _btnFirstAid->DisableButton();
        }
    }
}

void UIBtnFirstAid::ConsumeFirstAid() {
    if (!IsValidFirstAid()) {
        return;
    }
    // The flag goes down before the timer is started, and the timer's callback raises it again
    // after usedTimeInterval, which lets OnUpdate enable the button.
    isCompletedWaitTime_ = false;
    Invoke(
        [this] {
            isCompletedWaitTime_ = true;
            engine::Log::Info("Complete wait time.");
        },
        usedTimeInterval);
    UserData::ComsumeFirstAid();
    if (auto* effects = ParticleEffectManager::Instance(); effects != nullptr && health) {
        effects->Play("Particle_FirstAid", health->transform().Position());
    }
}

} // namespace Grimhollow

namespace Grimhollow {

// A press on a button that is not interactable is dropped without setting held_, so its release
// emits nothing either. An object with no Selectable accepts the press.
void FireButton::OnPointerDown(const engine::PointerData&) {
    auto* button = gameObject().GetComponent<engine::Selectable>();
    if (button != nullptr && !button->IsInteractable()) {
        return;
    }
    held_ = true;
    pressed.Emit();
}

void FireButton::OnPointerUp(const engine::PointerData&) {
    // Tests held_ and not the button's state: a button locked in the middle of a hold, as the
    // reload bar does, still emits the release, so the trigger is let go.
    if (held_) {
        held_ = false;
        released.Emit();
    }
}

namespace {
engine::Ref<WeaponSelector> PlayerRack() {
    auto* player = Player::Instance();
    return player != nullptr ? player->weaponSelector : engine::Ref<WeaponSelector>();
}
} // namespace

void ReloadBar::OnStart() {
    if (!weaponSelector) {
        weaponSelector = PlayerRack();
    }
}

void ReloadBar::SetButtons(bool usable) {
    if (btnFire) {
        btnFire->interactable = usable;
    }
    if (btnReload) {
        btnReload->interactable = usable;
    }
}

// Picks one of three states: a weapon without reloading, a reload in progress, or ready. The
// reload branch returns early; the other two fall through to hide the text and the bar.
void ReloadBar::OnLateUpdate() {
    if (!weaponSelector || weaponSelector->guns.empty() || !fillBar) {
        return;
    }
    auto& shooting = weaponSelector->CurrentShooting();
    auto& gun = weaponSelector->CurrentGun();
    // A reload that has reached 1 counts as over, so the buttons come back even if IsReloading is
    // still true in that frame.
    bool reloading = shooting.IsReloading() && shooting.ReloadPercent() < 1;
    if (gun.spec && gun.spec->noReload) {
        if (btnReload) {
            btnReload->interactable = false;
        }
    } else if (reloading) {
        SetButtons(false);
        fillBar->fillAmount = shooting.ReloadPercent();
        fillBar->color.a = 1;
        int percent = int(std::nearbyint(double(shooting.ReloadPercent()) * 100.0));
        // The text is rebuilt when the whole percentage changes: 0.456 and 0.462 both show "46%",
        // so the second leaves it alone.
        if (timeLeft && percent != shownPercent_) {
            shownPercent_ = percent;
            timeLeft->SetText(std::to_string(percent) + "%");
        }
        if (timeLeft) {
            timeLeft->gameObject().SetActive(true);
        }
        return;
    } else {
        // Written on each pass in the ready state, so a value set on these two buttons elsewhere
        // lasts until the next late update.
        SetButtons(true);
    }
    if (timeLeft) {
        timeLeft->gameObject().SetActive(false);
    }
    fillBar->color.a = 0;
}

void CrosshairPanel::OnStart() {
    if (!weaponSelector) {
        weaponSelector = PlayerRack();
    }
    // Hidden until OnUpdate finds a ready weapon that aims.
    for (auto& image : crosshairImages) {
        if (image) {
            image->SetEnabled(false);
        }
    }
}

void CrosshairPanel::OnUpdate() {
    if (!weaponSelector || weaponSelector->guns.empty()) {
        return;
    }
    auto& gun = weaponSelector->CurrentGun();
    int id = gun.spec ? gun.spec->gunId : 0;
    // Weapons listed in nonAimGunId get no crosshair; a weapon without a spec is looked up as id
    // 0.
    bool aims = std::find(nonAimGunId.begin(), nonAimGunId.end(), id) == nonAimGunId.end();
    bool shown = gun.hand && gun.hand->IsHandReady() && aims;
    for (auto& image : crosshairImages) {
        if (image && image->IsEnabled() != shown) {
            image->SetEnabled(shown);
        }
    }
    auto& accuracy = weaponSelector->CurrentShooting().accuracy;
    if (accuracy && myRec) {
        // The side grows with the tangent of the spread angle from a minimum of 8: at 0 degrees it
        // is 8, at 1 degree about 8 + 0.01746 * 800 = 22.
        float side = 8 + std::tan(glm::radians(accuracy->curSpreadAngle)) * CrosshairDistance;
        myRec->sizeDelta = {side, side};
    }
}

} // namespace Grimhollow
