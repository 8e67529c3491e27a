/*
 * Plays one scene of a player, four attack points and six zombies through two rankings. Distances
 * and target points are written straight into each zombie's movement, BookTicket enters the zombie
 * with the manager, and stepping the world turns the bookings into tickets that AddAttack and
 * GetTargetPoint then go by. The world is shared by the whole process, so it is reset at both
 * ends.
 */
#include "battle/zombie/AttackPointManager.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieComponents.h"
#include "battle/zombie/ZombieMovement.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "weapons/player/Player.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <vector>

using namespace Grimhollow;

TEST(AttackPointTest, TheNearestFourHoldTheSlotsAndTheOthersRingTheTarget) {
    engine::World::Reset();
    engine::Log::SetEchoToStderr(false);
    AttackPointManager* manager = nullptr;
    Player* player = nullptr;
    std::vector<Zombie*> zombies;
    {
        engine::World::BuildScope scope;
        player = &engine::GameObject::Create("Player").AddComponent<Player>();
        manager = &engine::GameObject::Create("AttackPoints").AddComponent<AttackPointManager>();
        for (int i = 0; i < 4; ++i) {
            auto& point = engine::GameObject::Create("Point", manager->transform());
            // The points stand at x = -1.5, -0.5, 0.5 and 1.5, all at z = 1.
            point.transform().SetPosition({float(i) - 1.5f, 0, 1});
            manager->attackPoints.emplace_back(point.transform());
        }
        for (int i = 0; i < 6; ++i) {
            auto& object = engine::GameObject::Create("Zombie");
            ZombieComponents::AddTo(object);
            object.transform().SetPosition({0, 0, 3 + float(i)});
            zombies.push_back(object.GetComponent<Zombie>());
        }
    }
    double now = 0;
    // The clock is captured by reference, so time runs on from one call to the next.
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            now += 1.0 / 30;
            engine::World::Get().Step(now);
        }
    };
    step(1);
    manager->Reset(ResetMode::RETRY);
    ASSERT_EQ(manager->player.Get(), player);
    // Booked far to near: the ranking, not the booking order, decides.
    for (int i = 5; i >= 0; --i) {
        // Zombie i gets distance 3 + i, so its index is also the rank it should reach.
        zombies[i]->zombieMovement->DistanceToAttackPointManager = 3 + float(i);
        zombies[i]->zombieMovement->targetPoint = manager->ClaimAvailableTargetPoint();
        manager->BookTicket(*zombies[i]);
        manager->BookTicket(*zombies[i]);
    }
    EXPECT_EQ(manager->Booked().size(), 6u) << "booking twice changes nothing";
    step(1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(zombies[i]->zombieMovement->ticket, i);
        // A negative result means no slot: zombies 0 to 3 get one, 4 and 5 are refused.
        EXPECT_EQ(manager->AddAttack(*zombies[i]) >= 0, i < 4) << "zombie " << i;
    }
    EXPECT_LT(glm::distance(manager->GetTargetPoint(*zombies[0]), manager->attackPoints[0]->Position()),
              1e-4f);
    // The fifth rank stands on the second ring, 2.5 m from the player towards itself.
    EXPECT_LT(glm::distance(manager->GetTargetPoint(*zombies[4]), glm::vec3(0, 0, 2.5f)), 1e-4f);

    // The nearest falls back to the far end: the ranking after its new ticket frees its slot, and the
    // fifth, now fourth, takes it.
    zombies[0]->zombieMovement->DistanceToAttackPointManager = 100;
    // At 30 frames a second this is about 1.07 s, and both the new ticket and the ranking after it
    // must fall within it.
    step(32);
    // With zombie 0 at 100, zombies 1 to 5 move up to ranks 0 to 4 and zombie 0 drops to 5.
    EXPECT_EQ(zombies[0]->zombieMovement->ticket, 5);
    EXPECT_EQ(zombies[4]->zombieMovement->ticket, 3);
    int held = 0;
    // Counts holders instead of naming a slot: zombie 4 must hold exactly one, whichever it is.
    for (auto& holder : manager->attackZombies) {
        held += holder.Get() == zombies[4] ? 1 : 0;
        EXPECT_NE(holder.Get(), zombies[0]);
    }
    EXPECT_EQ(held, 1);
    engine::World::Reset();
}
