/*
 * Ties the player's parts together for a battle. SetActive shows the HUD, levels the camera and
 * decides whether touch or the bot is in control; Resurrect restores health and weapons and then
 * calls in a rocket. OnUpdate keeps lookForward at the look's yaw, without its pitch. Optional
 * links are tested before use, while ShowHandOnly, CheckWeaponForBattle and Resurrect need theirs
 * set.
 */
#include "weapons/player/Player.h"

#include "battle/bot/AIBotController.h"
#include "battle/bot/BotManager.h"
#include "data/UserData.h"
#include "data/weapons/GunList.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/pools/ObjectPooler.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/Hand.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/player/PlayerHealth.h"
#include "weapons/player/TouchLook.h"
#include "weapons/projectiles/InsideUnitSphere.h"
#include "weapons/projectiles/Rocket.h"

namespace Grimhollow {

void Player::SetActive(bool value) {
    if (canvasHud) {
        canvasHud->SetActive(value);
    }
    // Hiding stops at the HUD: touch look, bot and animators keep their state.
    if (!value) {
        return;
    }
    if (cameraMain) {
        cameraMain->transform().SetLocalRotation({1, 0, 0, 0});
    }
    bool bot = BotManager::IsBotPlaying();
    if (touchLook) {
        touchLook->SetEnabled(!bot);
    }
    // The controller is added and initialised on the first showing with the bot on, and later
    // calls find it on the object.
    auto* controller = gameObject().GetComponent<AIBotController>();
    if (bot && controller == nullptr) {
        controller = &gameObject().AddComponent<AIBotController>();
        controller->Init();
    }
    // A controller left from an earlier bot run is stopped when the bot is off.
    if (controller != nullptr) {
        bot ? controller->StartBehaviorTree() : controller->StopBehaviorTree();
    }
    UpdateAnimatorMode(false);
}

void Player::ShowHandOnly() {
    weaponSelector->SetActive(true);
}

void Player::CheckWeaponForBattle() {
    // A trial id of 0 means that none is lent.
    int trial = UserData::CurrentTryGun().Value();
    weaponSelector->selectedIndex =
        trial != 0 ? gunList->GetWeaponSelectorIndexFromId(trial) : gunList->GunDefaultIndex();
}

void Player::Resurrect() {
    playerHealth->Refill();
    weaponSelector->Reset();
    playerHealth->immuneTime = ReviveImmuneTime;
    DropProtectRocket();
}

void Player::DropProtectRocket() {
    auto* pools = Tolvane::ObjectPooler::Instance();
    if (pools == nullptr) {
        return;
    }
    glm::vec3 at = transform().Position();
    glm::vec3 from = at + glm::vec3(0, ProtectRocketHeight, 0);
    // The aim point lies a unit ahead of the player plus a random offset, so the rocket comes down
    // from above at a slightly different spot each time.
    glm::vec3 towards = at + transform().Forward() + InsideUnitSphere(engine::Random::Shared());
    if (auto* rocket = pools->SpawnFromPool<Rocket>(protectRocket, from, glm::quat(1, 0, 0, 0), false)) {
        rocket->transform().LookAt(towards);
        rocket->damage = ProtectRocketDamage;
        rocket->explosionRadius = ProtectRocketRadius;
    }
}

void Player::UpdateAnimatorMode(bool unscaledTime) {
    if (!weaponSelector) {
        return;
    }
    auto mode =
        unscaledTime ? engine::Animator::UpdateMode::UnscaledTime : engine::Animator::UpdateMode::Normal;
    for (auto& gun : weaponSelector->guns) {
        if (!gun) {
            continue;
        }
        if (gun->hand) {
            if (auto* arms = gun->hand->gameObject().GetComponent<engine::Animator>()) {
                arms->updateMode = mode;
            }
        }
        // Either animator may be null, as a gun need not have a second one.
        for (auto* animator : {gun->gunAnimator.Get(), gun->secondGunAnimator.Get()}) {
            if (animator != nullptr) {
                animator->updateMode = mode;
            }
        }
    }
}

void Player::OnUpdate() {
    if (lookForward && touchLook) {
        float yaw = touchLook->transform().LocalEulerAngles().y;
        lookForward->SetLocalEulerAngles({0, yaw, 0});
    }
}

} // namespace Grimhollow
