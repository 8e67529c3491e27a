/*
 * Turns a boss by taking a direction from the player, the gun or the world and passing it to Look,
 * which alone sets the rotation.
 */
#include "battle/boss/BossFacing.h"

#include "engine/scene/Transform.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Grimhollow {

void BossFacing::Look(engine::Transform& boss, glm::vec3 direction) {
    // A zero vector cannot be normalised, so the boss keeps its rotation, as when a levelled gun
    // direction has nothing left.
    if (glm::length(direction) < 1e-5f) {
        return;
    }
    direction = glm::normalize(direction);
    // Straight up or down has no yaw to keep; any up that is not parallel will do.
    glm::vec3 up = std::fabs(direction.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    boss.SetRotation(glm::quatLookAtLH(direction, up));
}

void BossFacing::FacePlayer(engine::Transform& boss) {
    if (auto* player = Player::Instance()) {
        // With the player looking along (0, 0, 1) the boss looks along (0, 0, -1).
        Look(boss, -player->transform().Forward());
    }
}

void BossFacing::TurnAway(engine::Transform& boss) {
    if (auto* player = Player::Instance()) {
        Look(boss, player->transform().Forward());
    }
}

// Writes `position` only when it returns true, so a caller may preset a fallback, as
// BossObject::ThrowObject does.
bool BossFacing::GunPosition(glm::vec3& position) {
    auto* player = Player::Instance();
    if (player == nullptr) {
        return false;
    }
    position = player->transform().Position();
    if (player->weaponSelector && !player->weaponSelector->guns.empty()) {
        position = player->weaponSelector->CurrentGun().transform().Position();
    }
    return true;
}

void BossFacing::FaceGun(engine::Transform& boss, bool level) {
    glm::vec3 gun;
    if (!GunPosition(gun)) {
        return;
    }
    glm::vec3 direction = gun - boss.Position();
    if (level) {
        direction.y = 0;
    }
    Look(boss, direction);
}

void BossFacing::FaceScene(engine::Transform& boss) {
    Look(boss, {0, 0, -1});
}

} // namespace Grimhollow
