/*
 * Takes a snapshot of the battle from the live scene. Read fills the player's part first, because
 * the sight tests for zombies and threats cast their rays from the camera that ReadPlayer stores;
 * without a camera everything counts as in sight. Look turns world directions into yaw and pitch,
 * measured in the frame of the game's own look limits. The snapshot keeps a raw camera pointer, so
 * it must not be used after that camera is gone.
 */
#include "BattleReading.h"

#include "battle/boss/AIBossController.h"
#include "battle/boss/BossObject.h"
#include "battle/boss/BossWeakness.h"
#include "battle/explosives/ExplosiveBarrel.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieHealth.h"
#include "data/UserData.h"
#include "data/weapons/GunList.h"
#include "data/weapons/GunSpec.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "weapons/guns/AccuracyModifier.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/Hand.h"
#include "weapons/loadout/GunToggle.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/mechanism/ShootingMechanism.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"
#include "weapons/player/TouchLook.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace runner {
namespace {

/// The weapon in hand, or null while the rack holds none (the selector's own accessor assumes one).
Grimhollow::Gun* GunInHand(const Grimhollow::Player& player) {
    const Grimhollow::WeaponSelector* rack = player.weaponSelector.Get();
    // An index outside the rack, such as -1 or one past the last gun, gives null instead of a read
    // out of range.
    if (rack == nullptr || rack->selectedIndex < 0 || rack->selectedIndex >= int(rack->guns.size())) {
        return nullptr;
    }
    Grimhollow::Gun* slot = rack->guns[std::size_t(rack->selectedIndex)].Get();
    if (slot == nullptr || !slot->shooting) {
        return nullptr;
    }
    return slot->shooting->gun.Get();
}

/// The drag's feel as the look control has it: a six-inch-wide window and the saved sensitivity.
std::optional<BattleReading::Look> ReadLook(const Grimhollow::TouchLook& control) {
    BattleReading::Look look;
    const engine::Transform* parent = control.transform().Parent();
    // The desired rotation is local to the control's parent, so the parent's world rotation is the
    // frame; without a parent, local and world are the same.
    look.frame = parent != nullptr ? parent->Rotation() : glm::quat(1, 0, 0, 0);
    // AnglesOf uses the frame, so the frame has to be set before this. The frame's rotation
    // applied here is undone there, which leaves the local yaw and pitch of the desired forward.
    look.heading = look.AnglesOf(look.frame * (control.desiredRotation * glm::vec3(0, 0, 1)));
    look.least = {control.minYaw, control.minPitch};
    look.most = {control.maxYaw, control.maxPitch};
    // The saved setting counts in tenths: 5 gives 0.5, and 10 or more gives 1.
    float sensitivity =
        std::clamp(float(Grimhollow::UserData::TouchSensitivity().Value()) / 10.0f, 0.0f, 1.0f);
    float dpi = float(engine::Input::Get().WindowWidth()) / engine::DeviceInfo::ScreenWidthInches;
    // Tested before the division below, which a sensitivity of 0 would turn into a division by
    // zero.
    if (sensitivity <= 0) {
        return std::nullopt; // the view does not answer drags
    }
    // Pixels per inch over degrees per inch: at 200 pixels, 40 degrees and a sensitivity of 0.5,
    // 200 / 20 makes 10 pixels a degree.
    look.pixelsPerDegree = dpi / (control.defaultAnglePerInch * sensitivity);
    return look;
}

// Fills in what the player has at the moment. A missing part leaves its fields at their defaults,
// so health or rounds that cannot be read are empty optionals, not zeros.
void ReadPlayer(const Grimhollow::Player& player, BattleReading& reading) {
    if (player.touchLook && player.touchLook->IsEnabled()) {
        reading.look = ReadLook(*player.touchLook);
    }
    if (player.playerHealth) {
        reading.health = player.playerHealth->HealthPoint();
    }
    reading.camera = player.cameraMain.Get();
    if (Grimhollow::Gun* gun = GunInHand(player)) {
        // Here -1 means a weapon without a spec; with no weapon in hand the optional stays empty.
        reading.gun = gun->spec ? gun->spec->gunId : -1;
        reading.loaded = gun->LoadedBulletCount();
        reading.reserve = gun->RemainingAmmo();
        reading.magazine = gun->spec ? gun->spec->magazineSize : 0;
        reading.reloading = gun->shooting && gun->shooting->IsReloading();
        reading.raised = gun->hand && gun->hand->IsHandReady();
        // Without an accuracy modifier that has its spec both angles stay 0, which reads as a
        // fully settled sight.
        if (const Grimhollow::AccuracyModifier* accuracy =
                gun->shooting ? gun->shooting->accuracy.Get() : nullptr;
            accuracy != nullptr && accuracy->gunSpec) {
            reading.spread = accuracy->CurrentSpreadAngle();
            reading.leastSpread = accuracy->MinSpreadAngle();
        }
    }
    if (const Grimhollow::GunList* list = player.gunList.Get()) {
        // Toggle i fills HUD slot i, so the gun list needs at least as many toggles as there are
        // slots. A toggle without a gun leaves its slot at -1 and unusable.
        for (std::size_t i = 0; i < reading.slots.size(); ++i) {
            const Grimhollow::GunToggle* toggle = list->gunToggles[i].Get();
            const Grimhollow::Gun* gun = toggle != nullptr ? toggle->gun.Get() : nullptr;
            if (gun != nullptr) {
                reading.slots[i] = {gun->spec ? gun->spec->gunId : -1, gun->Usable()};
            }
        }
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
    // The zero distance is ruled out first, as the direction is the line divided by it. The ray
    // runs half a metre past the point, 10.5 m for an aim 10 m off, and meeting nothing means a
    // clear line.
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
    // The parents are searched because a collider may sit on a child, such as a limb. The body hit
    // need not be the one aimed at.
    return first.GetComponentInParent<Grimhollow::Zombie>() != nullptr ||
           first.GetComponentInParent<Grimhollow::BossObject>() != nullptr ||
           first.GetComponentInParent<Grimhollow::BossWeakness>() != nullptr ||
           first.GetComponentInParent<Grimhollow::ExplosiveBarrel>() != nullptr;
}

// Keeps a zombie only while both its state and its health say it lives. A boss still in its
// entrance is kept too, marked as not awake.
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
        std::optional<glm::vec3> head;
        // The head gets a ray of its own, since it can show above cover that hides the body.
        if (zombie->head && InSight(reading.camera, zombie->head->Position())) {
            head = zombie->head->Position();
        }
        // Close to the post its body is behind the cover: a player aims at the head above it.
        if (!seen && head) {
            // From here on the sight flag speaks of the aim point, whichever part of the zombie
            // that is, and no longer of the body alone.
            aim = *head;
            seen = true;
        }
        bool attacking = zombie->aiBossController && zombie->aiBossController->GetBool("isAttacking");
        // The braces fill the struct by position, so these values must keep the order of its
        // members. An ordinary zombie has no entrance and counts as awake at once.
        reading.zombies.push_back({zombie->ZombieType(), zombie->zombieHealth->HealthPoint(), position, aim,
                                   seen, head, zombie->IsBoss(), !zombie->IsBoss() || zombie->isWakeUpBoss,
                                   attacking});
    }
}

void ReadThreats(BattleReading& reading) {
    for (auto& weakness : engine::World::Get().FindObjectsOfType<Grimhollow::BossWeakness>()) {
        glm::vec3 at = weakness->transform().Position();
        reading.threats.push_back({at, true, InSight(reading.camera, at)});
    }
    // In flight, or a barrel still in a boss's hands (shot there, it bursts on the boss); the pools' idle
    // copies are inactive and not found.
    for (auto& object : engine::World::Get().FindObjectsOfType<Grimhollow::BossObject>()) {
        bool held = object->gameObject().GetComponentInParent<Grimhollow::Zombie>() != nullptr;
        // A destroyed object is dropped even if it is still marked as thrown or hangs under a
        // zombie.
        if (object->isDestroy || !(object->isThrowing || held)) {
            continue;
        }
        glm::vec3 at = object->transform().Position();
        reading.threats.push_back({at, false, InSight(reading.camera, at)});
    }
}

} // namespace

// In the frame's own space +z is straight ahead. A local (1, 0, 1) gives yaw 45 and pitch 0; (0,
// 1, 1) gives yaw 0 and pitch -45, as down is positive.
glm::vec2 BattleReading::Look::AnglesOf(glm::vec3 direction) const {
    glm::vec3 local = glm::inverse(frame) * direction;
    float length = glm::length(local);
    if (length <= 0) {
        // A zero direction has no angles; answering with the current heading asks for no turn.
        return heading;
    }
    local /= length;
    // Rounding can leave y a hair beyond 1, where asin would give NaN, hence the clamp.
    return {glm::degrees(std::atan2(local.x, local.z)),
            glm::degrees(-std::asin(std::clamp(local.y, -1.0f, 1.0f)))};
}

// The limits include their ends: with a yaw limit of 60, 60 is reached and 61 is not. Yaw lies
// between -180 and 180 and is compared without wrapping round.
bool BattleReading::Look::Reaches(glm::vec3 direction) const {
    glm::vec2 angles = AnglesOf(direction);
    return angles.x >= least.x && angles.x <= most.x && angles.y >= least.y && angles.y <= most.y;
}

BattleReading BattleReading::Read(const std::string& screen) {
    BattleReading reading;
    reading.screen = screen;
    reading.timeScale = engine::Time::Scale();
    if (const Grimhollow::Player* player = Grimhollow::Player::Instance()) {
        ReadPlayer(*player, reading);
    }
    ReadZombies(reading);
    ReadThreats(reading);
    return reading;
}

nlohmann::json BattleReading::ToJson() const {
    // An empty optional becomes null, so its key stays in the output and no weapon can be told
    // from 0 rounds.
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
