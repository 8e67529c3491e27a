/*
 * Builds a fresh world for each zombie test, with a player and a battle object wired together, and
 * takes it down again. A test spawns zombies, then advances time in fixed steps. Ground for
 * navigation is baked only when a test asks for it. An exception logged between set-up and
 * tear-down fails the test.
 */
#pragma once

#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/AttackPointManager.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieMovement.h"
#include "content/zombies/ZombiePrefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <gtest/gtest.h>

using namespace Grimhollow;

/// The shipped zombie prefabs on a flat 40 m ground baked for navigation, with the player at the
/// origin; `obstacles` are solid boxes (centre, half extents) the mesh is carved round.
class ZombieSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEchoToStderr(false);
        // The count is not reset here, so the test is judged by the difference from this starting
        // value.
        exceptionsBefore = engine::Log::ExceptionCount();
        engine::Resources::SetSearchPath({GRIM_SOURCE_DIR "/assets", GRIM_BINARY_DIR "/generated"});
        engine::World::Get().maxFrameDelta = 1;
        content::ZombiePrefabs::Register();
        {
            engine::World::BuildScope scope;
            auto& object = engine::GameObject::Create("Player");
            player = &object.AddComponent<Player>();
            player->playerHealth = object.AddComponent<PlayerHealth>();
            player->playerHealth->originalHealthPoint = 100;
            auto& battle = engine::GameObject::Create("Battle");
            attackPoints = &battle.AddComponent<AttackPointManager>();
            battle.AddComponent<SpawnZombies>();
        }
        // Spawn later hands this same manager to each zombie, so the player must be known to it
        // first.
        attackPoints->player = *player;
    }
    void TearDown() override {
        EXPECT_EQ(engine::Log::ExceptionCount(), exceptionsBefore);
        engine::World::Reset();
        // Set-up clears neither the mesh nor the time scale, so both are put back here, or the
        // next test would inherit them.
        engine::NavMesh::Get().Clear();
        engine::Time::SetScale(1);
    }

    void BakeGround(std::initializer_list<std::pair<glm::vec3, glm::vec3>> obstacles = {}) {
        engine::NavMeshSource source;
        std::vector<glm::vec3> v{{-20, 0, -20}, {20, 0, -20}, {-20, 0, 20}, {20, 0, 20}};
        // Two triangles over the four corners, both wound so that their normals point up (+Y).
        std::vector<std::uint32_t> i{0, 2, 1, 1, 2, 3};
        source.AddMesh(v, i, glm::mat4(1), true);
        for (auto& [center, half] : obstacles) {
            source.AddBox(center, half);
        }
        ASSERT_TRUE(engine::NavMesh::Get().Bake(source));
    }
    /// A zombie out of its pool and alive at `position`, as the spawner leaves it.
    Zombie& Spawn(std::string_view path, glm::vec3 position, float speed = 1) {
        auto* object = engine::World::Get().Instantiate(path);
        EXPECT_NE(object, nullptr) << path;
        auto& zombie = *object->GetComponent<Zombie>();
        zombie.zombieMovement->attackPointManager = *attackPoints;
        zombie.Respawn(position, 1);
        // The speed is stored before SetupMoveSpeed runs, so that the call works from the caller's
        // value.
        zombie.zombieMovement->BaseSpeed = speed;
        zombie.zombieMovement->SetupMoveSpeed();
        return zombie;
    }
    void Step(int frames, double seconds = 1.0 / 30) {
        for (int i = 0; i < frames; ++i) {
            // World time is absolute and carries on between calls: Step(40) followed by Step(5)
            // ends at 45/30 = 1.5 seconds.
            now += seconds;
            engine::World::Get().Step(now);
        }
    }

    // Both pointers refer to components of objects in the world, so they must not be used once the
    // world is reset.
    Player* player = nullptr;
    AttackPointManager* attackPoints = nullptr;
    double now = 0;
    int exceptionsBefore = 0;
};
