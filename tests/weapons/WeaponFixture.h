/*
 * Builds a small playable scene for the weapon tests and moves it by hand: a player with camera,
 * arms and a rack of guns, and zombies to shoot at. SetUp clears the shared world, clock and
 * input; a test then calls BuildPlayer, adds what else it needs and calls RaiseSelected before
 * using the weapon in hand. Time passes only in Step, and the arms' clip events come only from
 * SendArms, so a test decides the exact order of frames and events. The members are plain pointers
 * into the world, filled in by BuildPlayer and the gun builders.
 */
#pragma once

#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieBodyPart.h"
#include "battle/zombie/ZombieComponents.h"
#include "battle/zombie/ZombieHealth.h"
#include "battle/zombie/ZombieMovement.h"
#include "data/UserData.h"
#include "data/weapons/GunList.h"
#include "data/weapons/GunSpec.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/hud/KillFeedbackManager.h"
#include "weapons/guns/AccuracyModifier.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/Hand.h"
#include "weapons/hits/MeleeMechanism.h"
#include "weapons/hits/ShootFromCamera.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/loadout/WeaponTrigger.h"
#include "weapons/player/CameraShaker.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"
#include "weapons/player/TouchLook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Grimhollow {

// Inline because several test sources include this header. The box is a child of the zombie's
// root, and its body part links back to that root, so a hit on the box can be traced to the
// zombie.
inline void AddHitBox(engine::GameObject& root, const char* name, Tolvane::GameDefine::EBodyPart part,
                      float height) {
    auto& box = engine::GameObject::Create(name, root.transform());
    box.layer = Tolvane::GameDefine::Layer::ZOMBIE;
    box.transform().SetLocalPosition({0, height, 0});
    box.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    auto& bodyPart = box.AddComponent<ZombieBodyPart>();
    bodyPart._part = part;
    bodyPart._zombieRoot = root;
}

/// A zombie standing `distance` metres ahead of the origin: a chest box at -0.5 m and a head box at
/// +0.5 m on the zombie layer.
inline ZombieHealth& AddTargetZombie(float distance, int hitPoints) {
    // Holds back the components' hooks until the zombie is complete, hit boxes included. The
    // returned reference is good until the world is reset.
    engine::World::BuildScope scope;
    auto& root = engine::GameObject::Create("Zombie");
    root.transform().SetPosition({0, 0, distance});
    root.AddComponent<Zombie>();
    root.AddComponent<ZombieMovement>();
    root.AddComponent<engine::Animator>();
    auto& zombieHealth = root.AddComponent<ZombieHealth>();
    zombieHealth.originalHealthPoint = hitPoints;
    zombieHealth.SetHealthPoint(hitPoints);
    AddHitBox(root, "Spine_02", Tolvane::GameDefine::EBodyPart::Chest, -0.5f);
    AddHitBox(root, "Head", Tolvane::GameDefine::EBodyPart::Head, 0.5f);
    return zombieHealth;
}

/// A player at the origin looking along +Z, with one pair of arms shared by a rack of weapons: a
/// pistol (rack 0) and a crowbar (rack 1) unless a test builds others. The arms carry an animator
/// without a controller, and tests send its clip events by name, as the animator would.
class WeaponTest : public ::testing::Test {
protected:
    // The defaults describe the pistol, so `{}` builds one. The reserve includes the loaded
    // rounds: 48 with 12 loaded leaves 36 to show. At 300 rounds a minute shots are 0.2 s apart,
    // and at the crowbar's 120 they are 0.5 s apart. Designated initializers must name the fields
    // in this order.
    struct Stats {
        int magazine = 12;
        int damage = 25;
        int rpm = 300;
        float reloadMs = 1500;
        int reserve = 48;
        bool unlimited = false;
    };

    void SetUp() override {
        // GoogleTest makes a new fixture object for each test, but the world, the clock and the
        // input are shared by the whole process and would carry over.
        engine::World::Reset();
        engine::Time::Reset();
        pistols.clear();
        // Has to go back to zero together with the engine's clock, because Step hands the world an
        // absolute time, not a difference.
        now = 0;
        engine::Input::Get().Reset();
        engine::Input::Get().Attach();
        engine::Input::Get().InjectResize(1200, 600); // 200 dots an inch
        // Just these two profile values are set here. A test that depends on another sets it
        // itself, as the slot tests do with the equipped weapons.
        SetProfile(UserData::CurrentWave(), 5);
        SetProfile(UserData::TouchSensitivity(), 10);
    }
    void TearDown() override { engine::World::Reset(); }

    // Listeners are expected to hear the change inside this call: the slot tests look at the new
    // binding without stepping a frame.
    static void SetProfile(Tolvane::ContextProperty<int>& handle, int value) { handle.SetValue(value); }

    /// Builds the player; `weapons` is called inside the same build so that the links are in place
    /// before any hook runs.
    void BuildPlayer() {
        engine::World::BuildScope scope;
        auto& root = engine::GameObject::Create("Player");
        player = &root.AddComponent<Player>();
        health = &root.AddComponent<PlayerHealth>();
        health->player = player;
        player->playerHealth = health;
        // Camera, arms and rack all hang below the view, so turning the view in AimAtHeight turns
        // them together.
        auto& view = engine::GameObject::Create("View", root.transform());
        look = &view.AddComponent<TouchLook>();
        player->touchLook = look;
        auto& cameraObject = engine::GameObject::Create("Camera", view.transform());
        camera = &cameraObject.AddComponent<engine::Camera>();
        health->mainCamera = camera;
        player->cameraMain = camera;
        auto& arms = engine::GameObject::Create("Arms", cameraObject.transform());
        armsObject = &arms;
        arms.AddComponent<engine::Animator>();
        hand = &arms.AddComponent<Hand>();
        // The animator must already be on the arms, or there would be nothing to find here.
        hand->anim = arms.GetComponent<engine::Animator>();
        auto& rackObject = engine::GameObject::Create("Rack", cameraObject.transform());
        rack = &rackObject.AddComponent<WeaponSelector>();
        player->weaponSelector = rack;
        trigger = &rackObject.AddComponent<WeaponTrigger>();
        trigger->selector = rack;
        player->weaponTrigger = trigger;
        gunList = &root.AddComponent<GunList>();
        player->gunList = gunList;
        feedback = &root.AddComponent<KillFeedbackManager>();
        // The guns come last because AddGun copies the hand, camera and rack pointers set above.
        // Their order decides their rack index: pistol 0, crowbar 1.
        AddPistol(1, {});
        AddCrowbar(
            2,
            {.magazine = 100, .damage = 40, .rpm = 120, .reloadMs = 1000, .reserve = 999, .unlimited = true});
    }

    GunSpec& AddSpec(engine::GameObject& object, int id, const Stats& stats) {
        auto& spec = object.AddComponent<GunSpec>();
        spec.gunId = id;
        // Any level above 0 would do to unlock the weapon; a slot treats level 0 as locked.
        spec.gunLevel = 1;
        spec.magazineSize = stats.magazine;
        spec.damage = stats.damage;
        // The base and the current figure start out equal, here and for the reload time below, so
        // the gun begins without any modifier.
        spec.baseFireRateInRpm = spec.fireRateInRpm = stats.rpm;
        spec.baseReloadTime = spec.reloadTimeInMillisecond = stats.reloadMs;
        spec.totalAmmoInWave = stats.reserve;
        spec.bulletAmount = 1;
        spec.unlimitedAmmo = stats.unlimited;
        spec.defaultAccuracy = spec.minAccuracy = 100; // rays straight ahead
        return spec;
    }

    // The mechanism's type is deduced from the pointer the caller passes, and the same pointer
    // carries the new component back. Gun and mechanism are linked both ways, so the two have to
    // be set together.
    template <class Mechanism>
    Gun& AddGun(int id, const Stats& stats, Mechanism*& mechanism) {
        auto& object = engine::GameObject::Create("Gun" + std::to_string(id), rack->transform());
        auto& spec = AddSpec(object, id, stats);
        auto& gun = object.AddComponent<Gun>();
        mechanism = &object.AddComponent<Mechanism>();
        auto& accuracy = object.AddComponent<AccuracyModifier>();
        accuracy.gunSpec = spec;
        gun.spec = spec;
        gun.hand = hand;
        gun.shooting = mechanism;
        mechanism->gun = gun;
        mechanism->accuracy = accuracy;
        mechanism->aimingCamera = camera;
        // Leaves the end of a reload to the arms' AnimEventReloadDone, which a test has to send
        // for the weapon in hand.
        mechanism->isAnimReloadDoneByEvent = true;
        // The place in the rack follows the order of adding, not the id: ids 1 to 4 added in turn
        // get indexes 0 to 3.
        rack->guns.emplace_back(gun);
        return gun;
    }
    Gun& AddPistol(int id, const Stats& stats) {
        ShootFromCamera* mechanism = nullptr;
        Gun& gun = AddGun(id, stats, mechanism);
        pistols.push_back(mechanism);
        return gun;
    }
    Gun& AddCrowbar(int id, const Stats& stats) {
        MeleeMechanism* mechanism = nullptr;
        Gun& gun = AddGun(id, stats, mechanism);
        // AddGun does not set the kind, so it is set here; for a melee weapon the slots hide the
        // count of loaded rounds.
        gun._weaponType = WeaponType::Melee;
        crowbar = mechanism;
        return gun;
    }

    ZombieHealth& AddZombie(float distance, int hitPoints) { return AddTargetZombie(distance, hitPoints); }

    /// Raises the rack's selected weapon and plays the arms' raise to its end.
    void RaiseSelected() {
        // The first frame lets the rack begin the raise, so that EndHandUp has a raise to end; the
        // last one lets the ready hand take effect. BuildPlayer must have run.
        rack->SetActive(true);
        Step(0.02);
        SendArms("EndHandUp");
        Step(0.02);
    }
    // The hand reacts within the call, but showing or hiding a gun waits for the next frame, so
    // tests step after EndHandDown.
    void SendArms(const char* event) { armsObject->SendEvent(event); }
    /// Frames of at most 50 ms: the world cuts longer ones short.
    void Step(double seconds) {
        // Step(0.12) runs frames of 0.05, 0.05 and 0.02 s. The small limit keeps the rounding left
        // by repeated subtraction from adding a tiny extra frame; zero or less runs none.
        for (; seconds > 1e-9; seconds -= 0.05) {
            now += std::min(seconds, 0.05);
            engine::World::Get().Step(now);
        }
    }
    /// Aims the view at a height ahead (the view's pitch), straight on in yaw.
    void AimAtHeight(float height, float distance) {
        // A negative pitch looks up. For a head box at height 0.5 and 10 m away the angle is
        // atan(0.05), so the pitch is about -2.86 degrees. The distance is measured along the
        // ground.
        float pitch = -glm::degrees(std::atan2(height, distance));
        look->transform().SetLocalEulerAngles({pitch, 0, 0});
    }
    Gun& InHand() { return rack->CurrentGun(); }

    double now = 0;
    Player* player = nullptr;
    PlayerHealth* health = nullptr;
    TouchLook* look = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* armsObject = nullptr;
    Hand* hand = nullptr;
    WeaponSelector* rack = nullptr;
    WeaponTrigger* trigger = nullptr;
    GunList* gunList = nullptr;
    KillFeedbackManager* feedback = nullptr;
    // Holds pistols alone, in order of adding, so its indexes are not the rack's: with the slot
    // bar built, pistols[1] is rack gun 2, as the crowbar takes rack place 1.
    std::vector<ShootFromCamera*> pistols;
    MeleeMechanism* crowbar = nullptr;
};

} // namespace Grimhollow
