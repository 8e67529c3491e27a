#include "engine/scene/World.h"
#include "framework/pools/IPooledObject.h"
#include "framework/pools/ObjectPooler.h"
#include "support/Frames.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using namespace Tolvane;

namespace {

struct Told : engine::Component, IPooledObject {
    int spawned = 0;
    int despawned = 0;
    void OnObjectSpawn() override { ++spawned; }
    void OnObjectDespawn() override { ++despawned; }
};

struct Manager : GlobalReference<Manager> {};

ObjectPooler& MakePooler(std::vector<ObjectPooler::Pool> pools) {
    engine::World::Get().RegisterPrefab("Tests/Rocket", []() -> engine::GameObject& {
        auto& rocket = engine::GameObject::Create("Rocket");
        rocket.AddComponent<Told>();
        return rocket;
    });
    auto& pooler = engine::GameObject::Create("Pools").AddComponent<ObjectPooler>();
    pooler.pools = std::move(pools);
    RunFramesUntil([&] { return pooler.IsBuilt(); }, 3);
    return pooler;
}

} // namespace

TEST(Pools, ARingHandsOutTheOldestObjectAgainAndMovesWithoutTurningWhenAskedTo) {
    auto& pooler = MakePooler({{"Rocket", "Tests/Rocket", 2}});
    glm::quat turned = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
    auto* first = pooler.SpawnFromPool("Rocket", {1, 0, 0}, turned, true);
    auto* second = pooler.SpawnFromPool("Rocket", {2, 0, 0}, turned, true);
    auto* third = pooler.SpawnFromPool<Told>("Rocket", {3, 0, 0}, glm::quat(1, 0, 0, 0), false);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(&third->gameObject(), first);
    EXPECT_EQ(third->spawned, 2) << "handed out again while still active";
    EXPECT_EQ(first->transform().Position(), glm::vec3(3, 0, 0));
    EXPECT_EQ(first->transform().Rotation(), turned);
    EXPECT_EQ(pooler.SpawnFromPool("Missing", {}, {}, false), nullptr);
    EXPECT_EQ(pooler.GetPoolFromTag("Missing"), nullptr);
}

TEST(Pools, DisablingEveryObjectReachesTheNeverSpawnedAndTellsEachOnce) {
    auto& pooler = MakePooler({{"Rocket", "Tests/Rocket", 3}, {"Spare", "Tests/Rocket", 1}});
    pooler.SpawnFromPool("Rocket", {}, {}, false);
    pooler.DisableAllObjects();
    int objects = 0;
    for (const char* tag : {"Rocket", "Spare"}) {
        for (auto& object : pooler.GetPoolFromTag(tag)->Objects()) {
            EXPECT_FALSE(object->ActiveSelf());
            EXPECT_EQ(object->GetComponent<Told>()->despawned, 1);
            ++objects;
        }
    }
    EXPECT_EQ(objects, 4);
}

TEST(Pools, TheLastManagerCreatedIsTheInstanceAndASearchFindsTheOtherOnceItIsGone) {
    auto& first = engine::GameObject::Create("First").AddComponent<Manager>();
    auto& second = engine::GameObject::Create("Second").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &second);
    engine::GameObject::Destroy(second.gameObject());
    RunFramesUntil([] { return false; }, 1);
    EXPECT_FALSE(Manager::IsInstanceValid());
    EXPECT_EQ(Manager::Instance(), &first);
}
