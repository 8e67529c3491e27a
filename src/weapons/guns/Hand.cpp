/*
 * Drives the arms' animator through its parameters and passes three clip events on to subscribers.
 * A raise starts in PlayHandUp and is complete only when its clip reports EndHandUp, which makes
 * the hand ready; PlayHandDown ends that state, and EndHandDown lets the weapon selector go on.
 * The methods need `anim` to be set.
 */
#include "weapons/guns/Hand.h"

#include "battle/flow/BattleFlow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/player/Player.h"

namespace Grimhollow {

void Hand::OnCreated() {
    OnEvent("AnimEventReloadDone", [this](int) { AnimEventReloadDone(); });
    OnEvent("EndHandUp", [this](int) { EndHandUp(); });
    OnEvent("EndHandDown", [this](int) { EndHandDown(); });
}

void Hand::PlayIdleAnim() {
    anim->SetBool(IdleKeyHash, true);
    anim->SetBool(ShootKeyHash, false);
}

void Hand::PlayShootAnim() {
    anim->SetBool(ShootKeyHash, true);
    anim->SetBool(IdleKeyHash, false);
}

void Hand::PlayReloadAnim() {
    anim->SetTrigger(ReloadKeyHash);
}

void Hand::PlayRechargeAnim(bool flag) {
    anim->SetBool(ReChargingKeyHash, flag);
}

void Hand::SetReloadSpeedScale(float value) {
    anim->SetFloat(ReloadScaleKeyHash, value);
}

void Hand::SetShootSpeedScale(float value) {
    anim->SetFloat(ShootScaleKeyHash, value);
}

void Hand::SetHandUp(int weaponType, int reloadType) {
    anim->SetInteger(WeaponTypeKeyHash, weaponType);
    anim->SetInteger(ReloadTypeKeyHash, reloadType);
}

void Hand::PlayHandUp() {
    anim->SetBool(IsActiveKeyHash, true);
    anim->SetBool(HandUpKeyHash, true);
}

void Hand::PlayHandDown() {
    // Cleared as the lowering starts, not when its clip ends, so weapons that ask IsHandReady stop
    // at once.
    isHandReady_ = false;
    anim->SetBool(ReChargingKeyHash, false);
    anim->SetBool(IsActiveKeyHash, false);
    anim->SetBool(HandUpKeyHash, false);
}

void Hand::SetActive(bool value) {
    gameObject().SetActive(true);
    // Only the renderer is switched; the object stays active, so hiding the arms does not stop
    // their animator and its events.
    if (handRenderer) {
        handRenderer->SetEnabled(value);
    }
}

void Hand::Reset(ResetMode /*mode*/) {
    auto* player = Player::Instance();
    auto* flow = BattleFlow::Instance();
    if (player != nullptr && player->gameMode == Tolvane::GameDefine::EGameMode::Goldrush &&
        flow != nullptr && flow->isInBattle) {
        return;
    }
    anim->SetBool(IdleKeyHash, true);
    anim->SetBool(ShootKeyHash, false);
    // A trigger stays set until a transition uses it, so a reload asked for just before the reset
    // would otherwise play afterwards.
    anim->ResetTrigger(ReloadKeyHash);
    anim->SetBool(IsActiveKeyHash, false);
    // Just past the end of the lowering: lowered at once, and its end event, which would make the rack
    // raise a weapon, is not crossed. The rack raises the battle's weapon when the battle starts.
    anim->Play(HandDownState, JustPastTheEnd);
}

void Hand::AnimEventReloadDone() {
    OnAnimEventReloadDone.OnNext({});
}

void Hand::EndHandUp() {
    anim->SetBool(HandUpKeyHash, false);
    // Set before the subscribers are told, so one that asks IsHandReady in its handler gets true.
    isHandReady_ = true;
    OnEndHandUp.OnNext({});
}

void Hand::EndHandDown() {
    // Cleared a second time, as PlayRechargeAnim may have set it again while the arms were going
    // down.
    anim->SetBool(ReChargingKeyHash, false);
    if (auto* player = Player::Instance(); player != nullptr && player->weaponSelector) {
        // The selector acts first; subscribers of OnEndHandDown run after it.
        player->weaponSelector->AfterHandDown();
    }
    OnEndHandDown.OnNext({});
}

} // namespace Grimhollow
