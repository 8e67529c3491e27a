#pragma once

#include "engine/core/Signal.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Disposable.h"
#include "engine/widgets/PointerHandlers.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/UiText.h"
#include "ui/widgets/AnimatedUIButton.h"
#include "weapons/player/Health.h"

#include <vector>

namespace Grimhollow {

/// The player's health: the front fill eases to the new value while the lost part behind it fades.
class HealthBar : public engine::Component {
public:
    float _tweenHpTime = 0.8f;       ///< seconds of the front fill's ease
    float _tweenHpSecondTime = 1.0f; ///< seconds of the lost part's fade
    engine::Ref<engine::UiImage> _remainingHealthImage, _remainingHpSecondImg;
    /// "left/full" points over the bar; optional.
    engine::Ref<engine::UiText> _txtHealth;
    engine::Ref<Health> health;

    void Bind(Health& target);

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void Refresh();
    engine::Disposable subscription_;
};

/// "left/total" zombies of the wave.
class ZombieCounterHud : public engine::Component {
public:
    engine::Ref<engine::UiText> txt;

protected:
    void OnStart() override;
    void OnDestroyed() override { subscriptions_.Dispose(); }

private:
    void Show();
    engine::CompositeDisposable subscriptions_;
};

/// The heal-kit button: usable while a kit is owned, health is not full and the last use's wait is over.
class UIBtnFirstAid : public engine::Component {
public:
    engine::Ref<AnimatedUIButton> _btnFirstAid;
    engine::Ref<engine::UiText> _txtHealCount;
    engine::Ref<Health> health;
    /// Seconds of game time between two uses; the first-aid row of the item table sets it at start.
    float usedTimeInterval = 10;

    bool IsValidFirstAid() const;
    void ConsumeFirstAid();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override { subscriptions_.Dispose(); }

private:
    engine::CompositeDisposable subscriptions_;
    bool isCompletedWaitTime_ = true;
};

} // namespace Grimhollow

namespace Grimhollow {

class WeaponSelector;

/// The shoot button's hold: down starts the trigger, up lets it go, while the button is usable.
class FireButton : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    engine::Signal<> pressed, released;

    void OnPointerDown(const engine::PointerData&) override;
    void OnPointerUp(const engine::PointerData&) override;

private:
    bool held_ = false;
};

/// The reload progress over the reload button, and the fire and reload buttons locked while it runs.
class ReloadBar : public engine::Component {
public:
    engine::Ref<engine::Selectable> btnFire, btnReload;
    engine::Ref<engine::UiText> timeLeft;
    engine::Ref<WeaponSelector> weaponSelector;
    engine::Ref<engine::UiImage> fillBar;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void SetButtons(bool usable);
    int shownPercent_ = -1;
};

/// The crosshair: shown while the weapon in hand is up and aims, sized by its spread.
class CrosshairPanel : public engine::Component {
public:
    static constexpr float CrosshairDistance = 800.0f; ///< reference units; the spread's tangent scales it
    engine::Ref<engine::RectTransform> myRec;
    std::vector<engine::Ref<engine::UiImage>> crosshairImages;
    std::vector<int> nonAimGunId{11};
    engine::Ref<WeaponSelector> weaponSelector;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Grimhollow
