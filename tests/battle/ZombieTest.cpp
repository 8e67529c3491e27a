/*
 * Tests the life of one zombie in the scene of ZombieTest: hits on head and chest, the single
 * count of a kill, the return from the pool, the rescue after a fall and the change between
 * walking and attacking. Damage goes in through ZombieHealth and takes effect at once, while the
 * state machine follows on the next frame, so the tests step once before they read CurrentState.
 */
#include "ZombieFixture.h"

#include "battle/zombie/Hungriness.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>

using namespace Grimhollow;

TEST_F(ZombieTest, AHeadTakesTwiceAChestHitAndAlwaysRaisesTheHeadshot) {
    struct Case {
        const char* name;
        bool onHead;
        bool isNoDie;
        int lost;
        int headshots;
    } cases[] = {
        {"head", true, false, 50, 1},
        {"chest", false, false, 25, 0},
        {"head, not to die", true, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one zombie, so health, reaction time and headshot count start afresh;
        // otherwise a value left by the case before could pass for a new one.
        health->Refill();
        health->countBehit = 0;
        headshots = 0;
        ShootingMechanism::Impact impact;
        // The same root for every case: only the part decides between the 25 points of the chest
        // and the doubled 50 of the head.
        impact.transform = zombieObject->transform();
        impact.part = c.onHead ? *head : *chest;
        health->TakeDamageByBodyPart(impact, 25, c.isNoDie, nullptr, 3);
        EXPECT_EQ(Hp - health->HealthPoint(), c.lost);
        EXPECT_EQ(headshots, c.headshots);
        // Even a hit that may not hurt stops the zombie for its reaction.
        EXPECT_FLOAT_EQ(health->countBehit, ZombieHealth::BehitSeconds);
        Step(1);
        EXPECT_EQ(zombie->CurrentState, Zombie::BEHIT);
    }
}

TEST_F(ZombieTest, AKillCountsOnceThoughDieIsReachedTwice) {
    health->TakeDamage(Hp, nullptr, 5);
    // Checked before any frame runs: the blow itself has to mark the zombie dead.
    EXPECT_EQ(zombie->zombieState, Zombie::ZombieState::Dead);
    Step(1); // the state machine sees the health below 1 and enters DEAD: Die again
    EXPECT_EQ(zombie->CurrentState, Zombie::DEAD);
    health->Die();

    EXPECT_EQ(killed.Value(), 1);
    EXPECT_EQ(gold.Value(), 30);
    EXPECT_EQ(goldrushGold.Value(), 3);
    for (const char* key : {"KillNZombie", "KillNZombieTypeY", "KillNZombieByGunY"}) {
        EXPECT_EQ(Count(key), 1) << key;
    }
    ASSERT_FALSE(questData.empty());
    EXPECT_EQ(questData.front().zombieType, 1) << "quests count kinds from 1";
    EXPECT_EQ(questData.front().gunId, 5);

    Step(150); // the death animation's five seconds
    EXPECT_EQ(zombie->zombieState, Zombie::ZombieState::Available);
    EXPECT_FALSE(zombieObject->ActiveSelf());
    EXPECT_EQ(killed.Value(), 1);
}

TEST_F(ZombieTest, ARespawnForgetsTheLastWeaponButKeepsItsHunger) {
    health->TakeDamage(10, nullptr, 5);
    health->TakeDamage(Hp, nullptr, 5);
    // 160 frames are 5.33 s, enough for the five seconds of dying and the return to the pool.
    Step(160);
    ASSERT_EQ(zombie->zombieState, Zombie::ZombieState::Available);
    float hunger = zombie->hungriness->Value;
    // With no hunger built up, the comparison after the respawn would hold even if hunger were
    // lost.
    ASSERT_GT(hunger, 0);

    Spawn({0, 0, 6});
    EXPECT_EQ(health->lastHitByGunID, -1);
    EXPECT_GE(zombie->hungriness->Value, hunger) << "hunger is carried across the pool";
    // Drops the events of the first death, so that front() below belongs to the second.
    questData.clear();
    health->TakeDamage(Hp, nullptr, -1); // a blast, which reports no weapon
    ASSERT_FALSE(questData.empty());
    // With no weapon reported, the gun in hand counts, not the 5 from the life before.
    EXPECT_EQ(questData.front().gunId, CurrentGunId);
}

TEST_F(ZombieTest, AZombieFallenThroughTheGroundIsLoggedAndPutOnASpawnPoint) {
    std::vector<std::string> warnings;
    // The listener writes to a local vector, so it is removed before the test can leave the
    // function.
    int listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    });
    zombie->transform().SetPosition({0, -3, 5});
    Step(1);
    // A second frame, yet one warning is expected: once moved, the zombie must not be reported
    // again.
    Step(1);
    engine::Log::RemoveListener(listener);

    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Fall to hell at"), std::string::npos);
    EXPECT_NE(warnings[0].find("Zombie_Normal"), std::string::npos);
    EXPECT_LT(glm::distance(zombie->transform().Position(), spawnPoint->transform().Position()), 0.01f);
    EXPECT_EQ(zombie->zombieState, Zombie::ZombieState::Live);
}

TEST_F(ZombieTest, AnAttackingZombieHoldsOnTillItsTargetIsFurtherThanAWalkerWouldStop) {
    struct Case {
        int from;
        float distance;
        int to;
    } cases[] = {
        {Zombie::MOVE, 1.8f, Zombie::MOVE},
        {Zombie::MOVE, 1.6f, Zombie::ATTACK},
        {Zombie::ATTACK, 1.8f, Zombie::ATTACK},
        {Zombie::ATTACK, 2.0f, Zombie::MOVE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " at " << c.distance << " m");
        // The two states are set together, so nothing from the case before pulls the zombie
        // elsewhere. At 1.8 m the outcome depends on this start: a walker goes on walking, while
        // an attacker keeps attacking. The gap stops the zombie from flickering between the two at
        // the edge.
        zombie->CurrentState = zombie->BestState = c.from;
        zombie->zombieMovement->targetPoint = TargetPoint{Player::Instance()->transform()};
        // The player stands at the origin, so z is the distance to the target.
        zombie->transform().SetPosition({0, 0, c.distance});
        Step(1);
        EXPECT_EQ(zombie->CurrentState, c.to);
    }
}
