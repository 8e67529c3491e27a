/*
 * Builds the small scene the zombie tests share and links by hand the parts that need each other.
 * SetUp creates player, services and zombie in one build scope, connects them, runs a frame and
 * then brings the zombie to life through Spawn. From there a test hurts or moves the zombie,
 * advances the clock with Step and reads what the subscriptions recorded in the event lists and
 * the headshot counter. TearDown fails any test during which the log counted a new exception.
 */
#pragma once

#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/AttackPointManager.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieBodyPart.h"
#include "battle/zombie/ZombieComponents.h"
#include "battle/zombie/ZombieHealth.h"
#include "battle/zombie/ZombieMovement.h"
#include "battlepass/QuestManager.h"
#include "data/waves/WaveConfigLoader.h"
#include "data/weapons/GunSpec.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/context/ContextProperty.h"
#include "ui/hud/KillFeedbackManager.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Grimhollow;

/// A battle scene stripped to what a zombie talks to: the player with a gun in hand, the spawner's
/// start point, quests and kill feedback that record what they hear, and one pooled zombie with a head
/// and a chest hit box, spawned and past its warm-up.
class ZombieTest : public ::testing::Test {
protected:
    // Differs from the ids the tests pass with a hit, 5 and -1, so the quest data shows whether
    // the gun in hand or the reported one was used.
    static constexpr int CurrentGunId = 12;
    static constexpr int Hp = 100;

    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEchoToStderr(false);
        // TearDown compares with this count instead of zero, so exceptions logged earlier are not
        // blamed on this test.
        exceptionsBefore = engine::Log::ExceptionCount();
        {
            engine::World::BuildScope scope;
            BuildPlayer();
            BuildServices();
            zombieObject = &engine::GameObject::Create("Zombie_Normal");
            ZombieComponents::AddTo(*zombieObject);
            head = &AddPart("Head", Tolvane::GameDefine::EBodyPart::Head);
            chest = &AddPart("Spine_02", Tolvane::GameDefine::EBodyPart::Chest);
        }
        zombie = zombieObject->GetComponent<Zombie>();
        health = zombieObject->GetComponent<ZombieHealth>();
        // A chain of two links: the zombie's movement asks the attack points, and these need the
        // player. Both are in place before the first frame runs.
        attackPoints->player = Player::Instance();
        zombie->zombieMovement->attackPointManager = *attackPoints;
        Step(1);
        // Five metres from the player, who stands at the origin, so the zombie starts out of reach
        // for an attack.
        Spawn({0, 0, 5});
    }
    void TearDown() override {
        EXPECT_EQ(engine::Log::ExceptionCount(), exceptionsBefore);
        engine::World::Reset();
        // The time scale is static, so a value changed by one test is put back for the next.
        engine::Time::SetScale(1);
    }

    void BuildPlayer() {
        auto& object = engine::GameObject::Create("Player");
        auto& player = object.AddComponent<Player>();
        player.playerHealth = object.AddComponent<PlayerHealth>();
        // Only the rack's list and choice are read here: it stays inactive, without arms or mechanisms.
        auto& rack = engine::GameObject::Create("Rack", object.transform());
        rack.SetActive(false);
        player.weaponSelector = rack.AddComponent<WeaponSelector>();
        auto& gunObject = engine::GameObject::Create("Gun", rack.transform());
        auto& gun = gunObject.AddComponent<Gun>();
        gun.spec = gunObject.AddComponent<GunSpec>();
        gun.spec->gunId = CurrentGunId;
        player.weaponSelector->guns.emplace_back(gun);
    }
    void BuildServices() {
        auto& services = engine::GameObject::Create("Battle");
        auto& quests = services.AddComponent<QuestManager>();
        for (const char* key : {"KillNZombie", "KillNZombieTypeY", "KillNZombieByGunY", "HeatShootNZombie"}) {
            // The key is captured by value because the loop variable is gone when the trigger
            // fires; it points to a string literal, which stays valid.
            quests.RegisterTrigger(key, [this, key](const QuestDataTransfer& data) {
                // Both lists grow together, so the same index in each belongs to one event.
                questEvents.push_back(key);
                questData.push_back(data);
            });
        }
        auto& feedback = services.AddComponent<KillFeedbackManager>();
        feedback.OnShowFeedbackHeadshot.Subscribe([this](glm::vec3) { ++headshots; }).AddTo(feedback);
        // Unlike the 30 gold that Spawn gives the zombie, so a kill shows which amount went to
        // which counter: 30 to the wave, 3 to the gold rush.
        services.AddComponent<WaveConfigLoader>().currentEndlessWaveConfig.GoldEachZombie = 3;
        attackPoints = &services.AddComponent<AttackPointManager>();
        auto& spawner = services.AddComponent<SpawnZombies>();
        spawnPoint = &engine::GameObject::Create("SpawnStart", services.transform());
        // Well away from where the tests place the zombie, so that a move to this point is
        // unmistakable.
        spawnPoint->transform().SetPosition({4, 0, 20});
        spawner.posSpawnStart.emplace_back(spawnPoint->transform());
    }
    // Needs zombieObject to exist already: the part becomes its child and also keeps it as root,
    // which leads from a hit box back to the zombie.
    ZombieBodyPart& AddPart(const char* bone, Tolvane::GameDefine::EBodyPart part) {
        auto& object = engine::GameObject::Create(bone, zombieObject->transform());
        auto& marker = object.AddComponent<ZombieBodyPart>();
        marker._part = part;
        marker._zombieRoot = *zombieObject;
        return marker;
    }

    /// What the spawner does with a pooled zombie: out of the pool, to life, full health.
    void Spawn(glm::vec3 position) {
        zombieObject->SetActive(true);
        zombie->Respawn(position, 1);
        zombie->Gold = 30;
        // The full amount is set before Refill, which fills the health up to it.
        health->originalHealthPoint = Hp;
        health->Refill();
        Step(20); // past the warm-up
    }
    // The world is given the absolute time, not the length of a frame, so now keeps growing over
    // the whole test. At the default rate 150 frames are 5 s.
    void Step(int frames, double seconds = 1.0 / 30) {
        for (int i = 0; i < frames; ++i) {
            now += seconds;
            engine::World::Get().Step(now);
        }
    }
    int Count(const std::string& key) const {
        return int(std::count(questEvents.begin(), questEvents.end(), key));
    }

    Tolvane::ContextProperty<int> killed{"ZombieKilledInWave"};
    Tolvane::ContextProperty<std::int64_t> gold{"GoldInWave"};
    Tolvane::ContextProperty<std::int64_t> goldrushGold{"GoldInGoldRush"};
    // These pointers own nothing: the objects belong to the World and are gone after its Reset.
    AttackPointManager* attackPoints = nullptr;
    engine::GameObject* zombieObject = nullptr;
    engine::GameObject* spawnPoint = nullptr;
    Zombie* zombie = nullptr;
    ZombieHealth* health = nullptr;
    ZombieBodyPart* head = nullptr;
    ZombieBodyPart* chest = nullptr;
    std::vector<std::string> questEvents;
    std::vector<QuestDataTransfer> questData;
    int headshots = 0;
    double now = 0;
    int exceptionsBefore = 0;
};
