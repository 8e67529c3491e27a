/*
 * Flies a thrown object along its arc until it arrives or is shot down. OnEnabled clears the state
 * of the last flight, ThrowObject fixes the arc, and OnUpdate moves the object each frame until
 * Arrive hurts the player and hides it. TakeDamage can end the flight earlier through
 * ObjectHadDestroy, after which OnUpdate hides the object once hideTime has passed. The object
 * must be enabled anew before each throw, because ThrowObject does not reset the flight time.
 */
#include "battle/boss/BossObject.h"
#include "battle/zombie/ScreenDirection.h"

#include "battle/boss/BossFacing.h"
#include "battle/zombie/ZombieSound.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "weapons/player/CameraShaker.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Grimhollow {

namespace {
constexpr float BarrelShake = 0.3f; ///< camera shake of a barrel's impact
}

void BossObject::OnCreated() {
    mainCamera = engine::Ref<engine::Camera>(engine::Camera::Main());
    collider = gameObject().GetComponent<engine::Collider>();
}

void BossObject::OnEnabled() {
    isThrowing = false;
    isDestroy = false;
    time = 0;
    timerHide = 0;
    currentHP = HP;
    if (collider) {
        collider->SetEnabled(true);
    }
}

void BossObject::OnObjectSpawn() {
    gameObject().SetActive(true);
}

void BossObject::OnObjectDespawn() {
    gameObject().SetActive(false);
}

void BossObject::Reset(ResetMode /*mode*/) {
    // The held barrels are boss objects too; their boss puts them away itself.
    if (isThrowing || isDestroy) {
        gameObject().SetActive(false);
    }
}

void BossObject::ThrowObject(glm::vec3 posS, bool isLeftHand) {
    // Without a player the target stays the start: the object goes up and comes down where it was
    // thrown.
    glm::vec3 gun = posS;
    BossFacing::GunPosition(gun);
    arc_ = BallisticArc::Between(posS, gun, height, gravity);
    ZombieSound::Play(sfxFlight);
    isThrowing = true;
    if (auto* player = Player::Instance()) {
        BossFacing::Look(transform(), -player->transform().Forward());
    }
    const auto& side = isLeftHand ? leftSide : rightSide;
    if (bossObjectType != BossObjectType::Barrel && model && side) {
        model->SetLocalRotation(side->LocalRotation());
    }
}

void BossObject::TakeDamage(int damageTaken) {
    if (isDestroy) {
        return;
    }
    currentHP -= float(damageTaken);
    if (currentHP <= 0) {
        // Set before the call, so damage that comes back from the burst itself is ignored. With
        // 1000 HP, hits of 400 leave 600, 200 and -200: the third one destroys.
        isDestroy = true;
        ObjectHadDestroy();
    }
}

void BossObject::ObjectHadDestroy() {
    if (collider) {
        collider->SetEnabled(false);
    }
}

void BossObject::OnUpdate() {
    UpdateOnScreen();
    if (isDestroy) {
        timerHide += engine::Time::Delta();
        if (timerHide >= hideTime) {
            gameObject().SetActive(false);
        }
    }
    if (!isThrowing) {
        return;
    }
    time += engine::Time::Delta();
    // The arrival frame does not move the object to the end of the arc, since Arrive hides it at
    // once.
    if (time >= arc_.duration) {
        Arrive();
        return;
    }
    transform().SetPosition(arc_.At(time));
}

void BossObject::Arrive() {
    isThrowing = false;
    auto* player = Player::Instance();
    PlayerHealth* health = player != nullptr ? player->playerHealth.Get() : nullptr;
    if (health != nullptr) {
        if (bossObjectType == BossObjectType::Barrel) {
            if (auto* shaker = CameraShaker::Instance()) {
                shaker->currentShakeAmount = BarrelShake;
            }
            health->PlayHitSoundByBarrel();
        } else {
            health->PlayHitSound();
        }
        health->TakeDamage(damage, &transform(), -1);
    }
    gameObject().SetActive(false);
}

void BossObject::UpdateOnScreen() {
    // Falls back to the main camera of the moment when none was there at creation.
    auto* camera = mainCamera ? mainCamera.Get() : engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    glm::vec3 p = transform().Position();
    isOnScreen = InView(*camera, p);
    ScreenDirection(*camera, p, dirOnScreen, angle);
}

} // namespace Grimhollow
