/*
 * Tests two parts of a zombie's movement on bare objects, without the Zombie component: the flight
 * of JumpAction and the growing hunger of Hungriness. The fixture starts each test with an empty
 * world and drives it with a clock of its own. The jump is compared with the time and height that
 * free fall gives, and hunger with the speed gained and the health lost over a known number of
 * seconds.
 */
#include "battle/zombie/Hungriness.h"
#include "battle/zombie/JumpAction.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/common/GameDefine.h"
#include "weapons/player/Health.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>

using namespace Grimhollow;

namespace {

class MotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        EXPECT_EQ(engine::Log::ExceptionCount(), 0);
        engine::World::Reset();
    }
    void Step(int frames, double seconds = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) {
            now += seconds;
            engine::World::Get().Step(now);
        }
    }
    // Never set back, not even where the jump test resets the world between its cases.
    double now = 0;
};

constexpr int Road = Tolvane::GameDefine::Layer::ROAD;

} // namespace

TEST_F(MotionTest, AJumpFliesTheBallisticArcAndLandsOnTheRoadBelowItsTarget) {
    struct Case {
        const char* name;
        float roadTop; ///< NAN: no road below the target
        glm::vec3 target;
        glm::vec3 landing;
    } cases[] = {
        {"no road: lands on the point", NAN, {3, 1, 0}, {3, 1, 0}},
        {"road within 2 m under point + 1 m", 0.5f, {3, 1, 0}, {3, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World::Reset();
        // NAN is unequal even to itself, so only isnan can tell that a case has no road.
        if (!std::isnan(c.roadTop)) {
            auto& road = engine::GameObject::Create("Road");
            road.layer = Road;
            auto& box = road.AddComponent<engine::BoxCollider>();
            box.SetSize({4, 1, 4});
            // The box is 1 m high and placed by its centre, half a metre below its top: a landing
            // height of 0.5 puts the centre at 0.
            road.transform().SetPosition(c.landing - glm::vec3(0, 0.5f, 0));
            engine::Physics::Simulate(1.0f / 60);
        }
        auto& jump = engine::GameObject::Create("Zombie").AddComponent<JumpAction>();
        jump.roadMask = 1u << Road;
        // Kept off until the jump is ordered. The component also switches itself off on landing,
        // which ends the loop below.
        jump.SetEnabled(false);
        Step(1);
        jump.JumpTo(c.target);
        float apex = jump.height;
        // Time to rise from 0 to the apex plus time to fall to the landing height. The fall is
        // apex - 1 without a road and apex - 0.5 onto the road, so the second flight takes longer.
        float expected =
            std::sqrt(2 * apex / jump.gravity) + std::sqrt(2 * (apex - c.landing.y) / jump.gravity);
        EXPECT_NEAR(jump.duration, expected, 1e-4f);
        Step(10); // waiting for the take-off frame of the animation
        EXPECT_EQ(jump.transform().Position(), glm::vec3(0));
        jump.JumpStart();
        float highest = 0;
        int frames = 0;
        while (jump.IsEnabled() && frames < 600) {
            Step(1);
            highest = std::max(highest, jump.transform().Position().y);
            ++frames;
        }
        // The height is sampled once a frame, so the true peak may lie between two samples.
        EXPECT_NEAR(highest, apex, 0.01f);
        EXPECT_NEAR(frames / 60.0f, expected, 1.0f / 60 + 1e-4f);
        EXPECT_LT(glm::distance(jump.transform().Position(), c.landing), 1e-3f);
    }
}

TEST_F(MotionTest, HungerSpeedsAZombieUpAndThenStarvesItInWholePoints) {
    auto& object = engine::GameObject::Create("Zombie");
    auto& health = object.AddComponent<Health>();
    health.originalHealthPoint = 100;
    auto& hunger = object.AddComponent<Hungriness>();
    hunger.speed = 0.1f;
    hunger.damagePercent = 0.1f;
    int hits = 0, deaths = 0;
    health.OnBehit.Subscribe([&](engine::Unit) { ++hits; }).AddTo(health);
    health.OnDie.Subscribe([&](engine::Unit) { ++deaths; }).AddTo(health);
    // At a speed of 0.1 a second the extra speed reaches 10 * 0.1 = 1, and up to then no health is
    // lost.
    Step(600, 1.0 / 60); // 10 s without attacking
    EXPECT_NEAR(hunger.ExtraMovingSpeed(), 1, 0.02f);
    EXPECT_EQ(health.HealthPoint(), 100);
    Step(120, 1.0 / 60); // 2 s of starving: a tenth of 100 a second
    // Two seconds at 10 points each leave 80; the tolerance of one covers damage dealt in whole
    // points.
    EXPECT_NEAR(health.HealthPoint(), 80, 1);
    // Zero for the sum means that neither callback ran, so starving must not go through the events
    // of a hit or a death.
    EXPECT_EQ(hits + deaths, 0) << "starving is no blow";
    hunger.Fill();
    EXPECT_EQ(hunger.ExtraMovingSpeed(), 0);
}
