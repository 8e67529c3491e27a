#include "weapons/buff/BuffDivineShield.h"

#include "battle/flow/BattleFlow.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "ui/BattleUiManager.h"
#include "weapons/guns/WeaponSound.h"
#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

namespace Grimhollow {

namespace {
PlayerHealth* PlayersHealth() {
    auto* player = Player::Instance();
    return player != nullptr ? player->playerHealth.Get() : nullptr;
}
} // namespace

bool BuffDivineShield::CanEnableShield() const {
    auto* flow = BattleFlow::Instance();
    return effectTime > 0 && hitIgnoreCount > 0 && _shootingMechanism && _shootingMechanism->IsEnabled() &&
           flow != nullptr && flow->isInBattle;
}

void BuffDivineShield::OnStart() {
    if (PlayerHealth* health = PlayersHealth()) {
        health->OnTakeDamage.Subscribe([this] { Handle_OnTakeDamage(); }).AddTo(*this);
    }
    if (auto* flow = BattleFlow::Instance()) {
        flow->OnBattleStart.Subscribe([this] { Handle_OnBattleStart(); }).AddTo(*this);
        flow->OnBattleExit.Subscribe([this] { Handle_OnBattleExit(); }).AddTo(*this);
        flow->OnBattleEnd.Subscribe([this] { Handle_OnBattleExit(); }).AddTo(*this);
    }
}

void BuffDivineShield::ResetToConfig() {
    effectTime = _config.effectTime;
    hitIgnoreCount = _config.hitIgnoreCount;
    cooldown = _config.cooldown;
    _isTriggeredByAttack = false;
    lastEffectTime_ = effectTime;
    lastHitIgnoreCount_ = hitIgnoreCount;
    lastCooldown_ = cooldown;
}

void BuffDivineShield::Handle_OnBattleStart() {
    ResetToConfig();
    inBattle_ = true;
}

void BuffDivineShield::Handle_OnTakeDamage() {
    if (!_isTriggeredByAttack && _shootingMechanism && _shootingMechanism->IsEnabled()) {
        _isTriggeredByAttack = true;
        PlayWeaponSound(sfxDivineShieldUp.Get());
    }
    // The arming blow counts too; it is not absorbed, since protection starts on the next frame.
    if (_isTriggeredByAttack && CanEnableShield()) {
        --hitIgnoreCount;
    }
}

void BuffDivineShield::OnUpdate() {
    if (!inBattle_) {
        return;
    }
    if (_isTriggeredByAttack && BattleUiManager::CurrentScreen == "Battle") {
        bool protecting = CanEnableShield();
        if (protecting) {
            effectTime -= engine::Time::Delta();
        } else if (effectTime <= 0 || hitIgnoreCount <= 0) {
            cooldown -= engine::Time::Delta();
        }
        if (PlayerHealth* health = PlayersHealth()) {
            health->_isInvincible = protecting;
        }
    }
    Watch();
}

void BuffDivineShield::Watch() {
    // Each watcher acts on a change of its value only.
    if (effectTime != lastEffectTime_) {
        lastEffectTime_ = effectTime;
        if (effectTime <= 0) {
            cooldown = lastCooldown_ = _config.cooldown;
            ShieldDown();
        }
    }
    if (hitIgnoreCount != lastHitIgnoreCount_) {
        lastHitIgnoreCount_ = hitIgnoreCount;
        if (hitIgnoreCount <= 0) {
            ShieldDown();
            cooldown = lastCooldown_ = _config.cooldown;
        }
    }
    if (cooldown != lastCooldown_) {
        lastCooldown_ = cooldown;
        if (cooldown <= 0) {
            ResetToConfig();
        }
    }
}

void BuffDivineShield::ShieldDown() {
    if (sfxDivineShieldUp) {
        sfxDivineShieldUp->Stop();
    }
    PlayWeaponSound(sfxDivineShieldDown.Get());
}

void BuffDivineShield::Handle_OnBattleExit() {
    if (PlayerHealth* health = PlayersHealth()) {
        health->_isInvincible = false;
    }
    _isTriggeredByAttack = false;
    inBattle_ = false;
}

} // namespace Grimhollow
