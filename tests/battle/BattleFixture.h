/*
 * Supplies the battle tests with table rows, a scene built in code and a clock they move by hand.
 * SetUp clears the shared state and publishes the zombie and weather tables; the test then
 * publishes its own day or goldrush rows, calls Build and advances the world with Step. Build
 * fills the raw pointers through which tests reach the managers, so these are null before it. Live
 * and the kill helpers work on whatever zombies the world holds at that moment.
 */
#pragma once

#include "battle/Scoring.h"
#include "battle/bot/BotManager.h"
#include "battle/flow/BattleFlow.h"
#include "battle/spawn/SpawnPointCollection.h"
#include "battle/spawn/SpawnPointControl.h"
#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieComponents.h"
#include "battle/zombie/ZombieHealth.h"
#include "data/UserData.h"
#include "data/tables/BattleWaveConfig.h"
#include "data/tables/EndlessWaveConfig.h"
#include "data/tables/WeatherConfig.h"
#include "data/tables/ZombieConfig.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/context/UserContext.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/tutorial/TutorialMenu.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Grimhollow;

/// A day row with the given zombie counts (Type1Count first) and the totals that share out.
inline Tolvane::BattleWaveConfigData Day(std::vector<int> counts, int zombieHp, int bossHp, int gold,
                                         int maxAlive = 10, int seed = 7) {
    Tolvane::BattleWaveConfigData row;
    // Maps a position in the list to its column. A short list leaves the remaining columns at
    // their defaults, and entries past the ninth are ignored: {1, 0, 0, 0, 0, 0, 0, 0, 1} sets
    // Type1Count and Type9Count to 1.
    int* slots[] = {&row.Type1Count, &row.Type2Count, &row.Type3Count, &row.Type4Count, &row.Type5Count,
                    &row.Type6Count, &row.Type7Count, &row.Type8Count, &row.Type9Count};
    for (std::size_t i = 0; i < counts.size() && i < 9; ++i) {
        *slots[i] = counts[i];
    }
    row.Region = 1;
    row.TotalZombieHp = zombieHp;
    row.TotalBossHp = bossHp;
    row.RewardGold = gold;
    row.MaxZombieAppear = maxAlive;
    row.RandomSeed = seed;
    row.SpawnTime = 1;
    return row;
}

/// A battle scene built from code: the managers of the first scene and a small environment of spawn
/// points, on a manual frame clock. Zombie kinds 1 to 9 share one plain prefab.
class BattleTest : public ::testing::Test {
protected:
    // Tables, user values, the time scale and the screen names outlive a single test, so they are
    // put back here. Without the scale of 1, a test that ended while paused could leave the next
    // one with a clock at 0.
    void SetUp() override {
        engine::World::Reset();
        Tolvane::UserContext::ResetForTests();
        engine::Log::SetEchoToStderr(false);
        engine::Time::SetScale(1);
        BattleUiManager::CurrentScreen.clear();
        BattleUiManager::PrevScreen.clear();
        PublishZombies();
        PublishWeather();
        // The name must match the one Build writes into the spawner's data, which finds the prefab
        // by this string.
        engine::World::Get().RegisterPrefab("Test/Zombie", []() -> engine::GameObject& {
            auto& zombie = engine::GameObject::Create("Zombie");
            ZombieComponents::AddTo(zombie);
            return zombie;
        });
    }
    void TearDown() override { engine::World::Reset(); }

    // The position of a row is its day, counted from 0, so three rows give days 0 to 2. The table
    // is filled before Singleton() publishes it.
    void PublishDays(std::vector<Tolvane::BattleWaveConfigData> rows) {
        auto table = std::make_shared<Tolvane::BattleWaveConfig>();
        table->dataArray = std::move(rows);
        table->Singleton();
    }
    void PublishGoldrush(std::vector<Tolvane::EndlessWaveConfigData> rows) {
        auto table = std::make_shared<Tolvane::EndlessWaveConfig>();
        table->dataArray = std::move(rows);
        table->Singleton();
    }
    static void PublishZombies() {
        auto table = std::make_shared<Tolvane::ZombieConfig>();
        for (int id = 1; id <= 9; ++id) {
            // Kinds 8 and 9 get 2 in the fourth column, the others 1.
            table->dataArray.push_back({id, "Z" + std::to_string(id), id, id >= 8 ? 2.0f : 1.0f, 10, 1.5f});
        }
        // The index keeps pointers into dataArray, so it is built in a second loop once the array
        // has stopped growing. A push_back after this could move the rows and leave the pointers
        // dangling.
        for (const auto& row : table->dataArray) {
            table->Index_ZombieID[row.ZombieID] = &row;
        }
        table->Singleton();
    }
    static void PublishWeather() {
        auto table = std::make_shared<Tolvane::WeatherConfig>();
        table->dataArray = {{0, "Sun", true}, {1, "Moon", false}};
        table->Singleton();
    }

    /// The first scene's managers; `bossPoints` boss places, `points` spawn points in a row 20 m out.
    void Build(int points = 3, int bossPoints = 0) {
        // Expects the tables to be published already. The pointers stored below don't own their
        // objects, which belong to the world, so they must not be used once the world is reset.
        engine::World::BuildScope scope;
        auto& managers = engine::GameObject::Create("Managers");
        loader = &managers.AddComponent<WaveConfigLoader>();
        scoring = &managers.AddComponent<Scoring>();
        managers.AddComponent<BotManager>();
        auto& screens = engine::GameObject::Create("Screens");
        ui = &screens.AddComponent<BattleUiManager>();
        auto& tutorialObject = engine::GameObject::Create("Tutorial", screens.transform());
        // The reference is to the object, not the component, so it can be set before TutorialMenu
        // is added.
        ui->tutorialMenu = engine::Ref<engine::GameObject>(&tutorialObject);
        tutorial = &tutorialObject.AddComponent<TutorialMenu>();
        // Past the first-day tutorial unless a test asks for it.
        tutorial->hasShownAimingTut = true;
        auto& playerObject = engine::GameObject::Create("Player");
        player = &playerObject.AddComponent<Player>();
        player->playerHealth = engine::Ref<PlayerHealth>(&playerObject.AddComponent<PlayerHealth>());
        auto& spawnerObject = engine::GameObject::Create("Spawner");
        spawner = &spawnerObject.AddComponent<SpawnZombies>();
        // One entry for each of the nine zombie kinds a day row can count, all naming the same
        // prefab.
        spawner->spawningData.assign(9, ZombieSpawningData{"Test/Zombie", "", ""});
        spawner->zombieInCachePerType = 6;
        spawner->SpawnType = 0;
        spawner->WaveSpawnFormation = {engine::AnimationCurve::Linear(0, 0, 1, 1)};
        auto& flowObject = engine::GameObject::Create("BattleFlow");
        flow = &flowObject.AddComponent<BattleFlow>();
        auto& environment = engine::GameObject::Create("Environment");
        collection = &environment.AddComponent<SpawnPointCollection>();
        for (int i = 0; i < points; ++i) {
            auto& point = engine::GameObject::Create("Spawn" + std::to_string(i), environment.transform());
            // Points lie 6 m apart starting at x = -6, so the default three stand at -6, 0 and 6,
            // and a fourth would stand at 12.
            point.transform().SetLocalPosition({-6.0f + 6.0f * static_cast<float>(i), 0, 20});
            point.transform().SetLocalScale({2, 1.9f, 4});
            // The number equals the point's index in the collection, because both follow the same
            // loop.
            point.AddComponent<SpawnPointControl>()._spawnPointNumber = i;
            collection->spawnPoints.emplace_back(&point.transform());
        }
        // Only index 2 gets true in the last field, so a test that needs such a place must ask for
        // at least three.
        for (int i = 0; i < bossPoints; ++i) {
            auto& point = engine::GameObject::Create("Boss" + std::to_string(i), environment.transform());
            point.transform().SetLocalPosition({static_cast<float>(i), 0, 30});
            collection->spawnPointsBoss.push_back(
                {engine::Ref<engine::Transform>(&point.transform()), {}, i == 2});
        }
    }

    // The world takes absolute time, not a difference, so the running total is kept in a member:
    // two calls of Step(2) end at 4/60 s. It starts at 0 with each test's new fixture, in line
    // with the world reset in SetUp.
    void Step(int frames = 1, double seconds = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) {
            now += seconds;
            engine::World::Get().Step(now);
        }
    }

    // The search result is filtered by state, so bodies that lie Dead don't count. The list is a
    // snapshot and doesn't follow later changes.
    std::vector<Zombie*> Live() const {
        std::vector<Zombie*> live;
        for (auto& zombie : engine::World::Get().FindObjectsOfType<Zombie>(true)) {
            if (zombie->zombieState == Zombie::ZombieState::Live) {
                live.push_back(zombie.Get());
            }
        }
        return live;
    }
    /// Kills every live zombie; the bodies lie Dead for a while (not alive, not back in the pool).
    void KillAll() {
        // Live returns a separate vector, so zombies changing state during the loop don't disturb
        // it.
        for (Zombie* zombie : Live()) {
            Kill(*zombie);
        }
    }
    // 1 << 20 is 1,048,576 points of damage, so a single hit is enough for any zombie with less
    // health than that.
    static void Kill(Zombie& zombie) { zombie.zombieHealth->TakeDamage(1 << 20, nullptr, -1); }

    double now = 0;
    WaveConfigLoader* loader = nullptr;
    Scoring* scoring = nullptr;
    BattleUiManager* ui = nullptr;
    TutorialMenu* tutorial = nullptr;
    Player* player = nullptr;
    SpawnZombies* spawner = nullptr;
    BattleFlow* flow = nullptr;
    SpawnPointCollection* collection = nullptr;
};
