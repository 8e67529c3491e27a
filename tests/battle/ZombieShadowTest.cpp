/*
 * Checks that a zombie's shadow hides when there is no road beneath it and comes back at its
 * former size and in the right place. One test moves the zombie from the road to beyond its edge
 * and back, each time running a few frames so that the shadow can look for the ground again.
 */
#include "battle/zombie/ZombieShadow.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/common/GameDefine.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using namespace Grimhollow;

TEST(ZombieShadowTest, TheShadowLeavesWithTheRoadWithinARayAndReturnsAtItsSizeOnTheGround) {
    engine::World::Reset();
    engine::Log::SetEchoToStderr(false);
    constexpr int road = Tolvane::GameDefine::Layer::ROAD;
    auto& ground = engine::GameObject::Create("Road");
    ground.layer = road;
    ground.AddComponent<engine::BoxCollider>().SetSize({10, 1, 10});
    ground.transform().SetPosition({0, -0.5f, 0}); // top at y = 0, from x = -5 to 5

    ZombieShadow* shadow = nullptr;
    auto& zombie = engine::GameObject::Create("Zombie");
    auto& hips = engine::GameObject::Create("Hips", zombie.transform());
    hips.transform().SetLocalPosition({0, 1, 0});
    {
        engine::World::BuildScope scope;
        auto& object = engine::GameObject::Create("Shadow", zombie.transform());
        // Not 1, so the last part of the test can tell the shadow's own size from a default one.
        object.transform().SetLocalScale({0.8f, 0.8f, 0.8f});
        object.AddComponent<engine::SpriteRenderer>();
        shadow = &object.AddComponent<ZombieShadow>();
        shadow->raycastLayer = 1u << road;
        shadow->Transforms.emplace_back(hips.transform());
    }
    double now = 0;
    auto step = [&](float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.12 s is 7.2 frames, so 7 are run, and
        // 0.5 s gives 30.
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) {
            now += 1.0 / 60;
            engine::World::Get().Step(now);
        }
    };
    engine::Physics::Simulate(1.0f / 60);
    step(0.5f);
    ASSERT_TRUE(shadow->IsShow);
    EXPECT_NEAR(shadow->transform().Position().y, 0.01f, 1e-3f) << "just above the road";

    // The road ends at x = 5, so the hips are now 3 m past its edge.
    zombie.transform().SetPosition({8, 0, 0}); // off the road
    step(0.12f);
    EXPECT_FALSE(shadow->IsShow);
    // A hidden shadow is shrunk to nothing, so its former scale has to be remembered for the
    // return.
    EXPECT_EQ(shadow->transform().LocalScale(), glm::vec3(0));

    zombie.transform().SetPosition({2, 0, 1});
    step(0.12f);
    EXPECT_TRUE(shadow->IsShow);
    EXPECT_EQ(shadow->transform().LocalScale(), glm::vec3(0.8f));
    EXPECT_LT(glm::distance(shadow->transform().Position(), glm::vec3(2, 0.01f, 1)), 0.01f)
        << "snapped into place as it reappeared";
    engine::World::Reset();
}
