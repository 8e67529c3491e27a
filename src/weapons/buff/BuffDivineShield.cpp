/*
 * Runs the shield as a cycle of ready, armed, cooling down and ready again. Battle and damage
 * events start the battle, arm the shield and count blows; OnUpdate runs the effect or the
 * cooldown clock and passes the protection on to the player's health and the HUD. Watch then
 * compares the three counters with their last seen values and makes the transitions, so it has to
 * run after the clocks. The player, the HUD and the icon may each be absent, and the steps that
 * need them are then skipped.
 */
#include "weapons/buff/BuffDivineShield.h"

#include "battle/flow/BattleFlow.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "ui/BattleUiManager.h"
#include "ui/hud/BuffShieldIcon.h"
#include "ui/hud/CanvasBuff.h"
#include "ui/hud/HudMenu.h"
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

BuffShieldIcon* HudsShieldIcon() {
    auto* player = Player::Instance();
    auto* hud = player != nullptr && player->canvasHud ? player->canvasHud->GetComponent<HudMenu>() : nullptr;
    return hud != nullptr ? hud->shieldIcon.Get() : nullptr;
}
} // namespace

// Says whether protection is possible, not whether it is on: arming is left out, so callers test
// _isTriggeredByAttack as well.
bool BuffDivineShield::CanEnableShield() const {
    auto* flow = BattleFlow::Instance();
    return effectTime > 0 && hitIgnoreCount > 0 && _shootingMechanism && _shootingMechanism->IsEnabled() &&
           flow != nullptr && flow->isInBattle;
}

void BuffDivineShield::OnStart() {
    if (BuffShieldIcon* icon = HudsShieldIcon()) {
        _shieldIcon = engine::Ref<BuffShieldIcon>(icon);
    }
    if (PlayerHealth* health = PlayersHealth()) {
        // The handlers capture this, so each subscription is tied to this component.
        health->OnTakeDamage.Subscribe([this] { Handle_OnTakeDamage(); }).AddTo(*this);
    }
    if (auto* flow = BattleFlow::Instance()) {
        flow->OnBattleStart.Subscribe([this] { Handle_OnBattleStart(); }).AddTo(*this);
        flow->OnBattleExit.Subscribe([this] { Handle_OnBattleExit(); }).AddTo(*this);
        // End and exit share a handler, which may run twice for one battle: it only clears state.
        flow->OnBattleEnd.Subscribe([this] { Handle_OnBattleExit(); }).AddTo(*this);
    }
}

void BuffDivineShield::ResetToConfig() {
    effectTime = _config.effectTime;
    hitIgnoreCount = _config.hitIgnoreCount;
    cooldown = _config.cooldown;
    _isTriggeredByAttack = false;
    // The last seen values move together with the counters, or Watch would take the refill for a
    // change.
    lastEffectTime_ = effectTime;
    lastHitIgnoreCount_ = hitIgnoreCount;
    lastCooldown_ = cooldown;
    if (_shieldIcon) {
        _shieldIcon->UpdateShieldIconAvailable();
    }
    ShowHitsLeft();
}

void BuffDivineShield::ShowHitsLeft() {
    if (_shieldIcon) {
        _shieldIcon->UpdateHitIgnoreCountText(hitIgnoreCount);
    }
}

void BuffDivineShield::Handle_OnBattleStart() {
    ResetToConfig();
    inBattle_ = true;
    if (_shieldIcon) {
        _shieldIcon->UpdateShieldIconOnBattleStart();
    }
    ShowHitsLeft();
}

void BuffDivineShield::Handle_OnTakeDamage() {
    // Only a blow taken with this weapon in hand arms the shield, and only once per cycle.
    if (!_isTriggeredByAttack && _shootingMechanism && _shootingMechanism->IsEnabled()) {
        _isTriggeredByAttack = true;
        PlayWeaponSound(sfxDivineShieldUp.Get());
        if (_shieldIcon) {
            _shieldIcon->UpdateShieldIconOnTakeDamage();
        }
    }
    // The arming blow counts too; it is not absorbed, since protection starts on the next frame.
    if (_isTriggeredByAttack && CanEnableShield()) {
        // With the default count of 3, the arming blow leaves 2.
        --hitIgnoreCount;
        ShowHitsLeft();
    }
}

void BuffDivineShield::OnUpdate() {
    if (!inBattle_) {
        return;
    }
    if (_shieldIcon) {
        bool inHand = _shootingMechanism && _shootingMechanism->IsEnabled();
        inHand ? _shieldIcon->EnableShieldIcon() : _shieldIcon->DisableShieldIcon();
    }
    // On other screens both clocks stand still and the protection stays as last set.
    if (_isTriggeredByAttack && BattleUiManager::CurrentScreen == "Battle") {
        // Read before the clock is reduced, so the frame that uses up the effect time still
        // protects; the next one does not.
        bool protecting = CanEnableShield();
        if (protecting) {
            effectTime -= engine::Time::Delta();
            if (_shieldIcon) {
                _shieldIcon->UpdateShieldIconEffectTime(effectTime, _config.effectTime);
            }
        } else if (effectTime <= 0 || hitIgnoreCount <= 0) {
            cooldown -= engine::Time::Delta();
            if (_shieldIcon) {
                _shieldIcon->UpdateShieldIconCooldownTime(cooldown, _config.cooldown);
            }
        }
        ShowProtection(protecting);
    }
    Watch();
}

void BuffDivineShield::Watch() {
    // Each watcher acts on a change of its value only.
    if (effectTime != lastEffectTime_) {
        lastEffectTime_ = effectTime;
        if (effectTime <= 0) {
            // Setting both values keeps the cooldown check below from seeing this restart as a
            // change.
            cooldown = lastCooldown_ = _config.cooldown;
            ShieldDown();
            if (_shieldIcon) {
                _shieldIcon->UpdateHitIgnoreCountText(0);
            }
        }
    }
    if (hitIgnoreCount != lastHitIgnoreCount_) {
        lastHitIgnoreCount_ = hitIgnoreCount;
        if (hitIgnoreCount <= 0) {
            ShieldDown();
            // When the blows run out, OnUpdate may already have taken a cooldown tick this frame;
            // the restart gives the full length back.
            cooldown = lastCooldown_ = _config.cooldown;
        }
    }
    if (cooldown != lastCooldown_) {
        lastCooldown_ = cooldown;
        // Refilling also disarms the shield. OnUpdate has switched protection off during the
        // cooldown, so nothing has to be lifted here.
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

void BuffDivineShield::ShowProtection(bool protecting) {
    if (PlayerHealth* health = PlayersHealth()) {
        health->_isInvincible = protecting;
    }
    auto* player = Player::Instance();
    if (player != nullptr && player->canvasBuff) {
        player->canvasBuff->ActiveShield(protecting);
    }
}

void BuffDivineShield::Handle_OnBattleExit() {
    // Protection must be lifted here, because OnUpdate returns early once inBattle_ is false and
    // would leave the player invincible.
    ShowProtection(false);
    _isTriggeredByAttack = false;
    inBattle_ = false;
}

} // namespace Grimhollow
