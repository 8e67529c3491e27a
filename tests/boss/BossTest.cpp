/*
 * Checks the boss's thrown objects, action patterns, weak spot, blows and behaviour-tree tasks by
 * running them in a small world at 60 frames a second. The fixture resets the world and makes a
 * player for each test, and MakeBoss adds a living boss of a given type and health. Tests of blows
 * call the attack's events directly, and tests of tasks hand RunTask a small tree; both then let
 * Step move time on. Expected positions and times are worked out from free fall at 9.8 m/s².
 */
#include "battle/boss/BossNormalObject.h"
#include "battle/boss/BossWeakness.h"
#include "battle/boss/BossZombieAttack.h"
#include "battle/boss/tasks/BossTasks.h"
#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieComponents.h"
#include "battle/zombie/ZombieHealth.h"
#include "data/UserData.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/BehaviourTreeRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "weapons/player/CameraShaker.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"
#include "weapons/player/TouchLook.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Grimhollow;

namespace {

/// A player at the origin facing +Z with ten points of health, and a way to run frames.
class BossTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEchoToStderr(false);
        engine::Time::SetScale(1);
        engine::World::BuildScope scope;
        auto& object = engine::GameObject::Create("Player");
        player = &object.AddComponent<Player>();
        player->playerHealth = engine::Ref<PlayerHealth>(object.AddComponent<PlayerHealth>());
    }
    void TearDown() override { engine::Time::SetScale(1); }

    // Runs whole frames, rounding a part of one up. The small tolerance absorbs the rounding error
    // of adding 1/60 over and over, which could otherwise cost an extra frame. The clock carries
    // on from one call to the next within a test.
    void Step(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += Frame) {
            now += Frame;
            engine::World::Get().Step(now);
        }
    }

    Zombie& MakeBoss(int type, int health) {
        Zombie* zombie = nullptr;
        {
            engine::World::BuildScope scope;
            auto& object = engine::GameObject::Create("Boss");
            ZombieComponents::AddTo(object);
            zombie = object.GetComponent<Zombie>();
            zombie->SetZombieType(type);
            object.AddComponent<BossZombieAttack>();
        }
        // Refill comes after the original health is set, so that the boss starts with the amount
        // the test asked for.
        zombie->zombieHealth->originalHealthPoint = health;
        zombie->zombieHealth->Refill();
        zombie->zombieState = Zombie::ZombieState::Live;
        return *zombie;
    }

    static constexpr double Frame = 1.0 / 60;
    Player* player = nullptr;
    double now = 0;
};

TEST_F(BossTest, AThrownLegLandsOnTheGunUnlessItIsShotDown) {
    struct Case {
        std::vector<int> shots; ///< hits while it flies
        int healthAfter;
    };
    // Two hits of 400 are too few to stop the leg, which still takes its one point from the
    // player's ten; the third, 1200 in all, brings it down.
    const Case cases[] = {{{}, 9}, {{400, 400}, 9}, {{400, 400, 400}, 10}};
    for (const Case& c : cases) {
        player->playerHealth->Refill();
        BossNormalObject* leg = nullptr;
        {
            engine::World::BuildScope scope;
            auto& object = engine::GameObject::Create("Leg");
            object.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
            leg = &object.AddComponent<BossNormalObject>();
            leg->damage = 1;
        }
        Step(Frame);
        // 10 m away and 3 m above the player: up 2 m, then down 5 m.
        leg->ThrowObject({0, 3, 10}, true);
        // Rising or falling h metres takes sqrt(2h / 9.8) seconds: 0.64 s up and 1.01 s down,
        // about 1.65 s together.
        float flight = std::sqrt(4 / 9.8f) + std::sqrt(10 / 9.8f);
        EXPECT_NEAR(leg->duration(), flight, 1e-4f);
        EXPECT_NEAR(glm::distance(leg->Arc().At(flight), glm::vec3(0)), 0, 1e-4f) << "it ends on the gun";
        for (int damage : c.shots) {
            leg->TakeDamage(damage);
        }
        Step(flight + 0.1);
        EXPECT_EQ(player->playerHealth->HealthPoint(), c.healthAfter) << c.shots.size() << " shots";
        // Only a leg that was shot down is marked destroyed; one that lands on the player is not.
        EXPECT_EQ(leg->isDestroy, c.shots.size() == 3);
    }
}

TEST_F(BossTest, TheMaleFollowsOnePatternToItsEndAndThenAnother) {
    Zombie& male = MakeBoss(Zombie::MaleBossType, 5000);
    BossZombieAttack& attack = *male.bossZombieAttack;
    for (int round = 0; round < 20; ++round) {
        int before = attack.currentPattern;
        std::vector<std::string> actions;
        // Seven calls read exactly one pattern. With any other number the next round would start
        // in the middle of one, and the comparison with the whole pattern would fail.
        for (int i = 0; i < 7; ++i) {
            actions.push_back(attack.GetActionPattern());
        }
        EXPECT_NE(attack.currentPattern, before) << "a new pattern is never the last one";
        EXPECT_EQ(actions, attack.maleBossPattern[std::size_t(attack.currentPattern)]);
        EXPECT_EQ(std::count(actions.begin(), actions.end(), "Attack3"), 1);
        EXPECT_EQ(actions[3], "Attack3") << "each calm pattern leaps at its fourth action";
    }
    male.isMaleBossAngry = true;
    attack.ResetData();
    for (int i = 0; i < 12; ++i) {
        EXPECT_NE(attack.GetActionPattern(), "Attack3") << "an angry male never leaps";
    }
    // Only the twelve calls made while angry are in the count; the 140 calm ones before them have
    // left nothing in it.
    EXPECT_EQ(male.countAttackWhenBossAngry, 12);
}

TEST_F(BossTest, AWeakSpotHasAHundredthOfTheBossAtItsFirstShowingAndCancelsTheBlow) {
    Zombie& male = MakeBoss(Zombie::MaleBossType, 5000);
    BossWeakness* spot = nullptr;
    {
        engine::World::BuildScope scope;
        auto& object = engine::GameObject::Create("Spot", male.transform());
        spot = &object.AddComponent<BossWeakness>();
        spot->zombie = engine::Ref<Zombie>(male);
        // The spot starts hidden, so that finding it active later proves the blow's start event
        // showed it.
        object.SetActive(false);
    }
    Step(Frame);
    male.bossZombieAttack->OnAttackNearStart_Event(int(AttackSide::Right));
    EXPECT_TRUE(spot->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(engine::Time::Scale(), BossZombieAttack::SlowMotionScale);
    // A hundredth of 5000 is 50. The hits below take 30, which leaves 20, and then 25, which is
    // more than enough.
    EXPECT_FLOAT_EQ(spot->maxHP, 50);
    Step(1);
    spot->TakeDamage(30);
    EXPECT_TRUE(spot->gameObject().ActiveSelf());
    spot->TakeDamage(25);
    EXPECT_FALSE(spot->gameObject().ActiveSelf());
    EXPECT_EQ(male.cancelBossSkill, 1);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1) << "the slow motion ends at once";
    EXPECT_FALSE(male.bossZombieAttack->IsSlowMotion());
    // A broken-off blow hurts nobody.
    male.bossZombieAttack->OnAttackNearHitPlayer_Event(0);
    EXPECT_EQ(player->playerHealth->HealthPoint(), 10);
    // Wounded, the boss shows a spot as strong as the first.
    male.zombieHealth->TakeDamage(2500, nullptr, -1);
    male.bossZombieAttack->OnAttackNearStart_Event(int(AttackSide::Right));
    // The boss is down to 2500, a hundredth of which would be 25; the 50 shows that the strength
    // was fixed at the first showing.
    EXPECT_FLOAT_EQ(spot->currentHP, 50);
    Step(2.2);
    EXPECT_FALSE(spot->gameObject().ActiveSelf()) << "a slow motion run to its end hides the spot";
    // Nobody shot the spot this time, so the cancel earned by the first blow must not carry over
    // to this one.
    EXPECT_EQ(male.cancelBossSkill, 0);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);
}

TEST_F(BossTest, ABlowThatLeavesThePlayerStandingJoltsTheViewAndAKillingOneDoesNot) {
    struct Case {
        int health;
        bool jolted;
    } cases[] = {{11, true}, {10, false}};
    // The blow takes ten points: 11 leaves the player one and standing, 10 leaves none.
    UserData::CurrentWave().SetValue(9); // past the first two days, whose killing blows are ignored
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        CameraShaker* shaker = nullptr;
        {
            engine::World::BuildScope scope;
            shaker = &engine::GameObject::Create("Shake").AddComponent<CameraShaker>();
            player->touchLook =
                engine::Ref<TouchLook>(engine::GameObject::Create("Look").AddComponent<TouchLook>());
        }
        // The view is turned 30° first because the jolt snaps it to no rotation at all; from an
        // unturned view the check below could not tell a jolt from none.
        player->touchLook->transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 30, 0))));
        player->playerHealth->SetHealthPoint(c.health);
        Zombie& male = MakeBoss(Zombie::MaleBossType, 5000);
        male.bossZombieAttack->OnAttackNearHitPlayer_Event(int(AttackSide::Left));
        EXPECT_EQ(player->playerHealth->HealthPoint(), c.health - 10);
        EXPECT_EQ(shaker->currentShakeAmount > 0, c.jolted);
        // The jolt snaps the view ahead and holds it from the finger a moment.
        EXPECT_EQ(!player->touchLook->IsEnabled(), c.jolted);
        EXPECT_EQ(player->touchLook->transform().LocalRotation() == glm::quat(1, 0, 0, 0), c.jolted);
        Step(BossZombieAttack::JoltSeconds + 0.1);
        EXPECT_TRUE(player->touchLook->IsEnabled());
        // Each case builds its own shaker and boss, so these are removed before the next case
        // begins.
        engine::GameObject::Destroy(shaker->gameObject());
        engine::GameObject::Destroy(male.gameObject());
        Step(Frame);
    }
}

/// The male's tree reduced to what is under test: one task, its boss and its flags.
engine::BehaviourTreeRunner& RunTask(Zombie& boss, const std::string& node) {
    // The tree refers to its tasks by name, so they are registered before it is parsed.
    BossTasks::Register();
    auto asset = engine::BehaviourTreeAsset::Parse(R"({"root": )" + node + "}", "test");
    auto& runner = boss.gameObject().AddComponent<engine::BehaviourTreeRunner>();
    runner.SetTree(asset);
    // The "bind" entries in the tests' trees refer to this variable by its name, so the two must
    // agree.
    runner.SetVariable<engine::Ref<Zombie>>("zombie", engine::Ref<Zombie>(boss));
    return runner;
}

TEST_F(BossTest, AnEntranceLeapsFiveMetresTowardsThePlayerAndUpOutOfThePoint) {
    Zombie& male = MakeBoss(Zombie::MaleBossType, 5000);
    male.transform().SetPosition({0, -2.5f, 20});
    auto& runner = RunTask(
        male, R"({"task": "DefineSpawnPosition", "bind": {"zombie": "zombie", "isScream": "isScream"}})");
    runner.SetVariable("isScream", true);
    Step(3);
    glm::vec3 expected =
        glm::vec3(0, -2.5f, 20) + 5.0f * glm::normalize(glm::vec3(0, 2.5f, -20)) + glm::vec3(0, 2.5f, 0);
    // The way to the player is (0, 2.5, -20), about 20.16 long, so five metres along it are (0,
    // 0.62, -4.96). With the 2.5 m rise the boss ends near (0, 0.62, 15.04).
    EXPECT_LT(glm::distance(male.transform().Position(), expected), 1e-3f);
    // The scream at the landing put the wait for the next change of place 10 s ahead.
    float landed = std::sqrt(2 * 4 / 9.8f) + std::sqrt(2 * (4 - (expected.y + 2.5f)) / 9.8f);
    // The leap peaks 4 m above its start and comes down 0.88 m, landing after about 1.33 s. The
    // timer counts up: it is set to 10 there and gains the remaining 1.67 s, which makes 11.67.
    // The tolerance of three frames allows for a landing that falls between two steps.
    EXPECT_NEAR(male.timerBossChangePosition, 10 + 3 - landed, 0.05f);
}

TEST_F(BossTest, TheMaleCallsTheFemaleOnceBelowFourFifthsAndThenKeepsToPointZero) {
    SpawnZombies* spawner = nullptr;
    std::vector<engine::Transform*> points;
    {
        engine::World::BuildScope scope;
        spawner = &engine::GameObject::Create("Spawner").AddComponent<SpawnZombies>();
        for (int i = 0; i < 3; ++i) {
            auto& point = engine::GameObject::Create("BossPoint", spawner->transform());
            point.transform().SetPosition({float(i) * 4, 0, 20});
            // The order of this list gives the points their numbers, so point 0 is the one at x =
            // 0.
            spawner->posBossSpawnStart.push_back(
                {engine::Ref<engine::Transform>(point.transform()), {}, i == 2});
        }
    }
    spawner->hasTwoBoss = true;
    Zombie& male = MakeBoss(Zombie::MaleBossType, 1000);
    // Both tasks bind their flag to the same variable, "wife", which is how the second learns that
    // the first has called the female.
    auto& runner = RunTask(male, R"({"type": "sequence", "children": [
        {"task": "CheckBossBehaviour", "bind": {"zombie": "zombie", "hasSummonWife": "wife"}},
        {"task": "MaleBossChangePosition", "bind": {"zombie": "zombie", "hasSummonWife": "wife"}}]})");
    // The sequence has to start over after it completes, or the health would not be checked again
    // once the boss is hurt.
    runner.restartWhenComplete = true;
    // Starting at point 1 makes the later move to point 0 visible.
    male.indexPostionOfBoss = 1;
    Step(0.5);
    EXPECT_EQ(spawner->femaleBossCount, 0) << "at full health nobody is called";
    // 201 of 1000 leaves 799, just under the 800 that four fifths come to.
    male.zombieHealth->TakeDamage(201, nullptr, -1);
    Step(4);
    EXPECT_EQ(spawner->femaleBossCount, 1);
    EXPECT_EQ(male.indexPostionOfBoss, 0) << "once the female is called the male keeps to point 0";
    EXPECT_FALSE(male.zombieHealth->healthAlwaysAboveZero);
    // At 699 the boss is still below the mark, so a check that forgot its first call would call a
    // second female here.
    male.zombieHealth->TakeDamage(100, nullptr, -1);
    Step(4);
    EXPECT_EQ(spawner->femaleBossCount, 1) << "called once a life";
}

} // namespace
