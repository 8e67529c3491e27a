#include "ui/hud/HudWidgets.h"

#include "battle/Scoring.h"
#include "data/UserData.h"
#include "data/tables/ItemConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "ui/effects/ParticleEffectManager.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

namespace Grimhollow {

void HealthBar::Bind(Health& target) {
    subscription_.Dispose();
    health = engine::Ref<Health>(target);
    engine::Ref<HealthBar> self(this);
    subscription_ = target.OnValueChanged.Subscribe([self](const engine::Unit&) {
        if (self) {
            self->Refresh();
        }
    });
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

void HealthBar::Refresh() {
    if (!health || !_remainingHealthImage) {
        return;
    }
    float fill = _remainingHealthImage->fillAmount;
    if (_remainingHpSecondImg) {
        _remainingHpSecondImg->color.a = 1;
        _remainingHpSecondImg->fillAmount = fill;
        engine::Tweens::CancelTarget(*_remainingHpSecondImg);
        engine::Tween::To(&_remainingHpSecondImg->color.a, 0.0f, _tweenHpSecondTime)
            .WithTarget(*_remainingHpSecondImg)
            .WithClock(engine::TimeBase::Real)
            .InGroup(engine::TweenGroup::Interface);
    }
    int divisor = health->originalHealthPoint * health->healthPointPercent / 100;
    float target = divisor > 0 ? float(health->HealthPoint()) / float(divisor) : 0.0f;
    engine::Tweens::CancelTarget(*_remainingHealthImage);
    engine::Tween::To(&_remainingHealthImage->fillAmount, target, _tweenHpTime)
        .WithTarget(*_remainingHealthImage)
        .WithClock(engine::TimeBase::Real)
        .InGroup(engine::TweenGroup::Interface);
}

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

bool UIBtnFirstAid::IsValidFirstAid() const {
    return UserData::FirstAid().Value() > 0 && health && !health->IsFullHealth();
}

void UIBtnFirstAid::OnStart() {
    if (Health* target = PlayerHealthOf(health)) {
        health = engine::Ref<Health>(target);
    }
    const auto& items = Tolvane::ItemConfig::Instance();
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
        if (usable != _btnFirstAid->interactable) {
            usable ? _btnFirstAid->EnableButton() : _btnFirstAid->DisableButton();
        }
    }
}

void UIBtnFirstAid::ConsumeFirstAid() {
    if (!IsValidFirstAid()) {
        return;
    }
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
