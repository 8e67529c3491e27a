#include "BattleReading.h"

#include "battle/boss/BossObject.h"
#include "battle/boss/BossWeakness.h"
#include "battle/explosives/ExplosiveBarrel.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieHealth.h"
#include "data/weapons/GunSpec.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

namespace runner {
namespace {

/// The weapon in hand, or null while the rack holds none (the selector's own accessor assumes one).
Grimhollow::Gun* GunInHand(const Grimhollow::Player& player) {
    const Grimhollow::WeaponSelector* rack = player.weaponSelector.Get();
    if (rack == nullptr || rack->selectedIndex < 0 || rack->selectedIndex >= int(rack->guns.size())) {
        return nullptr;
    }
    Grimhollow::Gun* slot = rack->guns[std::size_t(rack->selectedIndex)].Get();
    if (slot == nullptr || !slot->shooting) {
        return nullptr;
    }
    return slot->shooting->gun.Get();
}

void ReadPlayer(const Grimhollow::Player& player, BattleReading& reading) {
    if (player.playerHealth) {
        reading.health = player.playerHealth->HealthPoint();
    }
    reading.camera = player.cameraMain.Get();
    if (Grimhollow::Gun* gun = GunInHand(player)) {
        reading.gun = gun->spec ? gun->spec->gunId : -1;
        reading.loaded = gun->LoadedBulletCount();
        reading.reserve = gun->RemainingAmmo();
    }
}

/// Whether the line from the view to `aim` is clear of scenery: a player does not spend rounds on a
/// body behind a wall or a car.
bool InSight(const engine::Camera* camera, glm::vec3 aim) {
    if (camera == nullptr) {
        return true;
    }
    glm::vec3 eye = camera->transform().Position();
    glm::vec3 line = aim - eye;
    float distance = glm::length(line);
    engine::RaycastHit hit;
    if (distance <= 0 ||
        !engine::Physics::Raycast(eye, line / distance, hit, distance + 0.5f, engine::Physics::AllLayers,
                                  engine::QueryTriggerInteraction::Ignore)) {
        return true;
    }
    if (hit.collider == nullptr) {
        return true;
    }
    // A round into another zombie, a boss's thrown object or weak spot, or a barrel is not wasted.
    engine::GameObject& first = hit.collider->gameObject();
    return first.GetComponentInParent<Grimhollow::Zombie>() != nullptr ||
           first.GetComponentInParent<Grimhollow::BossObject>() != nullptr ||
           first.GetComponentInParent<Grimhollow::BossWeakness>() != nullptr ||
           first.GetComponentInParent<Grimhollow::ExplosiveBarrel>() != nullptr;
}

void ReadZombies(BattleReading& reading) {
    for (auto& zombie : engine::World::Get().FindObjectsOfType<Grimhollow::Zombie>()) {
        if (zombie->zombieState != Grimhollow::Zombie::ZombieState::Live || !zombie->zombieHealth ||
            !zombie->zombieHealth->IsAlive()) {
            continue;
        }
        glm::vec3 position = zombie->transform().Position();
        // A zombie without a body bone is aimed at about a metre up, where its chest would be.
        glm::vec3 aim = zombie->body ? zombie->body->Position() : position + glm::vec3(0, 1, 0);
        bool seen = InSight(reading.camera, aim);
        // Close to the post its body is behind the cover: a player aims at the head above it.
        if (!seen && zombie->head && InSight(reading.camera, zombie->head->Position())) {
            aim = zombie->head->Position();
            seen = true;
        }
        reading.zombies.push_back(
            {zombie->ZombieType(), zombie->zombieHealth->HealthPoint(), position, aim, seen});
    }
}

} // namespace

BattleReading BattleReading::Read(const std::string& screen) {
    BattleReading reading;
    reading.screen = screen;
    reading.timeScale = engine::Time::Scale();
    if (const Grimhollow::Player* player = Grimhollow::Player::Instance()) {
        ReadPlayer(*player, reading);
    }
    ReadZombies(reading);
    return reading;
}

const BattleReading::Zombie* BattleReading::Nearest() const {
    if (camera == nullptr) {
        return nullptr;
    }
    glm::vec3 eye = camera->transform().Position();
    const Zombie* nearest = nullptr;
    for (const Zombie& zombie : zombies) {
        bool better = nearest == nullptr || (zombie.inSight && !nearest->inSight) ||
                      (zombie.inSight == nearest->inSight &&
                       glm::distance(eye, zombie.aimPoint) < glm::distance(eye, nearest->aimPoint));
        if (better) {
            nearest = &zombie;
        }
    }
    return nearest;
}

nlohmann::json BattleReading::ToJson() const {
    auto optional = [](const std::optional<int>& value) {
        return value ? nlohmann::json(*value) : nlohmann::json();
    };
    nlohmann::json list = nlohmann::json::array();
    for (const Zombie& zombie : zombies) {
        list.push_back({{"type", zombie.type},
                        {"health", zombie.health},
                        {"position", {zombie.position.x, zombie.position.y, zombie.position.z}}});
    }
    return {{"screen", screen},     {"timeScale", timeScale},     {"health", optional(health)},
            {"gun", optional(gun)}, {"loaded", optional(loaded)}, {"reserve", optional(reserve)},
            {"zombies", list}};
}

} // namespace runner
