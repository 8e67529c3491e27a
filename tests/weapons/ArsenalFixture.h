/*
 * Extends the weapon fixture to the full rack, so that a test can raise a weapon, fire it at a
 * zombie and count what is in flight. BuildArsenal has to run first: it builds the player, appends
 * the roster's weapons to the rack, creates the battle and fills the projectile pools. After that,
 * Raise or Switch chooses a weapon by its id, which works because each gun sits in the rack at its
 * id minus one. AddLiveZombie supplies a target that stays where it is put.
 */
#pragma once

#include "WeaponFixture.h"

#include "battle/flow/BattleFlow.h"
#include "battle/zombie/Hungriness.h"
#include "battle/zombie/ZombieAttack.h"
#include "content/weapons/ArsenalPrefabs.h"
#include "content/weapons/WeaponRackData.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "framework/pools/ObjectPooler.h"
#include "ui/BattleUiManager.h"

#include <map>

namespace Grimhollow {

/// The whole rack of seventeen weapons on the fixture's shared arms, wired by the content's own
/// builders, with the battle's projectile pools.
class ArsenalTest : public WeaponTest {
protected:
    struct Weapon {
        int id;
        const char* mechanism; ///< the rack's kind; "hitscan" and "melee" are built as the pistol is
        Stats stats;
        int pellets = 1;
        ReloadType reload = ReloadType::Clip;
    };

    // At 60 rounds a minute a shot takes a full second, so a short press of the trigger spends a
    // single bullet.
    static constexpr Stats Ranged{.magazine = 6, .damage = 100, .rpm = 60, .reloadMs = 500, .reserve = 30};
    static constexpr Stats Melee{
        .magazine = 100, .damage = 100, .rpm = 60, .reloadMs = 500, .reserve = 999, .unlimited = true};

    // Begins at 3 because the first two places belong to weapons the base fixture builds. Rows
    // must stay in id order without gaps, since they are appended to the rack as listed and found
    // again by id - 1: id 3 has to land at index 2.
    static const std::vector<Weapon>& Roster() {
        static const std::vector<Weapon> roster{
            {3, "flame", {.magazine = 20, .damage = 100, .rpm = 600, .reloadMs = 500, .reserve = 60}},
            {4, "rocket", Ranged},
            {5, "hitscan", Ranged},
            {6, "chainsaw", Melee},
            {7, "hitscan", Ranged, 6, ReloadType::Bullet},
            {8, "lightning", Ranged},
            {9, "charge", Ranged},
            {10, "multirocket", Ranged},
            {11, "throw", Ranged},
            {12, "saw", Ranged},
            {13, "hitscan", {.magazine = 100, .damage = 100, .rpm = 1200, .reloadMs = 500, .reserve = 300}},
            {14, "firework", Ranged},
            {15, "shuriken", {.magazine = 9, .damage = 100, .rpm = 600, .reloadMs = 500, .reserve = 27}},
            {16, "blade", Melee},
            {17, "dual", Ranged},
        };
        return roster;
    }

    // Must bear being called again within one test, as the arsenal test does before each weapon to
    // start from a fresh set.
    void SetUp() override {
        WeaponTest::SetUp();
        content::ArsenalPrefabs::Register();
        BattleUiManager::CurrentScreen = "Battle";
    }

    void BuildArsenal() {
        // Comes first because the weapons added below need the rack, hand, arms and camera it
        // creates.
        BuildPlayer();
        for (auto* pistol : pistols) {
            // Reloads are to finish by time, not by an event from the arms' animation, so a test
            // can simply wait out the reload time.
            pistol->isAnimReloadDoneByEvent = false;
        }
        crowbar->isAnimReloadDoneByEvent = false;
        for (const Weapon& weapon : Roster()) {
            AddArsenalWeapon(weapon);
        }
        {
            engine::World::BuildScope scope;
            auto& flowObject = engine::GameObject::Create("BattleFlow");
            flow = &flowObject.AddComponent<BattleFlow>();
            // Set by hand, as no battle start is raised here.
            flow->isInBattle = true;
        }
        pools = content::ArsenalPrefabs::BuildPools().GetComponent<Tolvane::ObjectPooler>();
        // One short frame lets the new components start before a test uses them.
        Step(0.02);
    }

    void AddArsenalWeapon(const Weapon& weapon) {
        engine::World::BuildScope scope;
        auto& object = engine::GameObject::Create("Gun" + std::to_string(weapon.id), rack->transform());
        auto& spec = AddSpec(object, weapon.id, weapon.stats);
        spec.bulletAmount = weapon.pellets;
        spec.aoe = 5;
        spec.spreading = 3;
        content::WeaponEntry entry;
        entry.gunId = weapon.id;
        entry.mechanism = weapon.mechanism;
        Gun& gun = content::ArsenalPrefabs::AddGun(entry.mechanism, object);
        gun.spec = spec;
        gun.hand = hand;
        gun._reloadType = weapon.reload;
        ShootingMechanism* mechanism =
            content::ArsenalPrefabs::AddMechanism(entry, object, gun, *armsObject, *camera);
        // Kinds without a builder of their own, "hitscan" and "melee", come back as null and get a
        // plain camera shot, wired here to the gun in both directions.
        if (mechanism == nullptr) {
            auto& hitscan = object.AddComponent<ShootFromCamera>();
            hitscan.aimingCamera = camera;
            hitscan.gun = gun;
            gun.shooting = hitscan;
            mechanism = &hitscan;
        }
        // Shared by both paths, so it follows the fallback, after which the mechanism can no
        // longer be null.
        auto& accuracy = object.AddComponent<AccuracyModifier>();
        accuracy.gunSpec = spec;
        mechanism->accuracy = accuracy;
        mechanism->isAnimReloadDoneByEvent = false;
        rack->guns.emplace_back(gun);
    }

    /// A live zombie, as the spawner leaves it.
    ZombieHealth& AddLiveZombie(glm::vec3 position, int hitPoints) {
        engine::GameObject* root = nullptr;
        {
            engine::World::BuildScope scope;
            root = &engine::GameObject::Create("Zombie");
            root->transform().SetPosition(position);
            root->AddComponent<Zombie>();
            root->AddComponent<ZombieMovement>();
            root->AddComponent<ZombieAttack>();
            root->AddComponent<Hungriness>();
            root->AddComponent<engine::NavMeshAgent>();
            root->AddComponent<engine::Animator>();
            auto& health = root->AddComponent<ZombieHealth>();
            health.originalHealthPoint = hitPoints;
            health.SetHealthPoint(hitPoints);
            AddHitBox(*root, "Spine_02", Tolvane::GameDefine::EBodyPart::Chest, -0.5f);
            AddHitBox(*root, "Head", Tolvane::GameDefine::EBodyPart::Head, 0.5f);
        }
        auto* zombie = root->GetComponent<Zombie>();
        zombie->zombieState = Zombie::ZombieState::Live;
        zombie->SetEnabled(false); // stands still: no walking brain in these tests
        return *root->GetComponent<ZombieHealth>();
    }

    // Selects directly, with no weapon being put away; for use on a fresh rack. Switch is the one
    // that goes through a real change.
    void Raise(int id) {
        rack->selectedIndex = id - 1;
        RaiseSelected();
    }
    void Switch(int id) {
        // The change waits for the arms: the first event lets the old weapon go down, the second
        // finishes raising the new one. They must come in this order, each with a frame to take
        // effect.
        rack->SelectWeapon(id - 1);
        SendArms("EndHandDown");
        Step(0.02);
        SendArms("EndHandUp");
        Step(0.02);
    }
    /// Active objects of a pool.
    int Flying(const char* tag) const {
        int count = 0;
        // An unknown tag counts as 0, just like a pool with nothing in flight, so a misspelt tag
        // does not show by itself. Empty places in the pool are passed over.
        if (const auto* ring = pools->GetPoolFromTag(tag)) {
            for (const auto& object : ring->Objects()) {
                count += object && object->ActiveSelf() ? 1 : 0;
            }
        }
        return count;
    }

    // Both stay null until BuildArsenal has run, and Flying needs the pools.
    BattleFlow* flow = nullptr;
    Tolvane::ObjectPooler* pools = nullptr;
};

} // namespace Grimhollow
