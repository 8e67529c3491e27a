/*
 * Checks how a wave's barrels are chosen, what a blast does to the zombies around it and how a
 * retry restores it. SetUp builds six barrels and a wave row asking for four, and the manager
 * makes its choice on the first frame. A barrel's parent tells whether it is in play: chosen ones
 * hang under the manager, the rest under its Unused node. Kills pass on to the feedback service,
 * whose multi-kill events the fixture records for comparison.
 */
#include "battle/explosives/ExplosiveBarrel.h"
#include "battle/explosives/ExplosiveBarrelManager.h"
#include "battle/flow/ResetWaveHelper.h"
#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/AttackPointManager.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieBodyPart.h"
#include "battle/zombie/ZombieComponents.h"
#include "battle/zombie/ZombieHealth.h"
#include "battle/zombie/ZombieMovement.h"
#include "content/scenes/SceneBarrels.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/context/UserContext.h"
#include "ui/hud/KillFeedbackManager.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Grimhollow;

/// A place's barrels as the scene builds them, a wave row choosing among them, and zombies to blow up.
class ExplosiveBarrelTest : public ::testing::Test {
protected:
    // Given to each test zombie, bosses included, so a single blast must deal at least this much
    // for the kills below.
    static constexpr int Hp = 200;
    static constexpr int Spots = 6;

    void SetUp() override {
        engine::World::Reset();
        Tolvane::UserContext::ResetForTests();
        engine::Log::SetEchoToStderr(false);
        {
            engine::World::BuildScope scope;
            auto& player = engine::GameObject::Create("Player");
            player.AddComponent<Player>().playerHealth = player.AddComponent<PlayerHealth>();
            auto& services = engine::GameObject::Create("Battle");
            feedback = &services.AddComponent<KillFeedbackManager>();
            // The handler writes into the fixture, so the subscription is tied to the feedback
            // component, which goes with the world in TearDown while the fixture still exists.
            feedback->OnShowFeedbackMultikill.Subscribe([this](glm::vec3 at) { multikills.push_back(at); })
                .AddTo(*feedback);
            auto& loader = services.AddComponent<WaveConfigLoader>();
            // The row has to be filled in before the first Step, because that is when the barrels
            // are chosen from it.
            loader.currentWaveConfig.BarrelSeed = 3;
            loader.currentWaveConfig.TotalBarel = 4;
            attackPoints = &services.AddComponent<AttackPointManager>();
            attackPoints->player = Player::Instance();
            services.AddComponent<SpawnZombies>();
            std::vector<glm::vec3> spots;
            for (int i = 0; i < Spots; ++i) {
                // Spots run from x -10 to 10 in steps of 4, all at z 20.
                spots.push_back({-10.0f + 4.0f * float(i), 0, 20});
            }
            content::BuildBarrels(content::MainStreetPalette(), spots);
        }
        Step(1);
        manager = engine::World::Get().FindObjectOfType<ExplosiveBarrelManager>(true).Get();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        engine::World::Reset();
        // The time scale is static, so it is put back here for the tests that follow.
        engine::Time::SetScale(1);
    }

    void Step(int frames, double seconds = 1.0 / 30) {
        for (int i = 0; i < frames; ++i) {
            now += seconds;
            engine::World::Get().Step(now);
        }
    }
    // The extra frame makes up for rounding down, so the wait is never short: 0.5 seconds gives 16
    // frames.
    void Wait(float seconds) { Step(int(seconds * 30) + 1); }

    /// A live zombie with two hit boxes, so a blast overlaps it twice.
    Zombie& AddZombie(glm::vec3 at, int type = 0) {
        engine::GameObject* object = nullptr;
        {
            engine::World::BuildScope scope;
            object = &engine::GameObject::Create("Zombie");
            ZombieComponents::AddTo(*object);
            // With a radius of 0.25 the boxes cover heights 0.65 to 1.15 and 1.35 to 1.85, so they
            // are apart and a blast finds two colliders for one zombie.
            for (float height : {0.9f, 1.6f}) {
                auto& part = engine::GameObject::Create("Part", object->transform());
                part.layer = Tolvane::GameDefine::Layer::ZOMBIE;
                part.transform().SetLocalPosition({0, height, 0});
                part.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
                part.AddComponent<engine::Rigidbody>().SetKinematic(true);
                auto& marker = part.AddComponent<ZombieBodyPart>();
                marker._part = Tolvane::GameDefine::EBodyPart::Chest;
                // Links the box to its zombie, which is how two hits can be recognised as the same
                // victim.
                marker._zombieRoot = *object;
            }
        }
        auto* zombie = object->GetComponent<Zombie>();
        zombie->SetZombieType(type);
        zombie->zombieMovement->attackPointManager = *attackPoints;
        Step(1);
        zombie->Respawn(at, 1);
        auto* health = object->GetComponent<ZombieHealth>();
        // Written after Respawn and before Refill, so each zombie has the same health whatever its
        // type.
        health->originalHealthPoint = Hp;
        health->Refill();
        Step(2);
        // Placed again because the frames since Respawn may have moved it, and the tests rely on
        // measured distances to the barrel.
        object->transform().SetPosition(at);
        Step(1);
        return *zombie;
    }

    // Reads the choice from the parents, in the order of the manager's list, so two results can be
    // compared directly as long as that list keeps its order.
    std::vector<ExplosiveBarrel*> InPlay() const {
        std::vector<ExplosiveBarrel*> barrels;
        for (const auto& barrel : manager->barrels) {
            if (barrel->transform().Parent() == &manager->transform()) {
                barrels.push_back(barrel.Get());
            }
        }
        return barrels;
    }
    static bool Dead(Zombie& zombie) { return !zombie.gameObject().GetComponent<ZombieHealth>()->IsAlive(); }

    ExplosiveBarrelManager* manager = nullptr;
    KillFeedbackManager* feedback = nullptr;
    AttackPointManager* attackPoints = nullptr;
    // Where each multi-kill was reported, one entry per event.
    std::vector<glm::vec3> multikills;
    double now = 0;
};

// The row's seed and count pick the barrels: none, some, all; one seed, one choice; the rest parked
// where nothing sees or touches them.
TEST_F(ExplosiveBarrelTest, TheWaveRowChoosesWhichBarrelsStand) {
    EXPECT_EQ(InPlay().size(), 4u) << "the row's TotalBarel on the scene's first frame";
    // Parking works through the parent: with Unused inactive, everything below it is inactive too.
    EXPECT_FALSE(manager->Unused->gameObject().ActiveInHierarchy());
    for (auto* barrel : InPlay()) {
        EXPECT_TRUE(barrel->gameObject().ActiveInHierarchy());
    }
    struct Case {
        int seed, total;
        std::size_t inPlay;
    } cases[] = {{3, 0, 0}, {3, 2, 2}, {9, 5, 5}, {3, 40, Spots}};
    // Each row chooses afresh from all six barrels, whatever the previous row left parked. Asking
    // for 40 gives all six, and the two groups always add up to six.
    for (const Case& c : cases) {
        manager->Choose(c.seed, c.total);
        EXPECT_EQ(InPlay().size(), c.inPlay) << "seed " << c.seed << " total " << c.total;
        EXPECT_EQ(manager->Unused->ChildCount(), int(Spots - c.inPlay));
    }
    std::set<ExplosiveBarrel*> first, again, other;
    manager->Choose(3, 3);
    for (auto* barrel : InPlay()) {
        first.insert(barrel);
    }
    manager->Choose(8, 3);
    for (auto* barrel : InPlay()) {
        other.insert(barrel);
    }
    // Repeated after a different seed, so it proves that the choice depends on seed and count and
    // not on the arrangement before it.
    manager->Choose(3, 3);
    for (auto* barrel : InPlay()) {
        again.insert(barrel);
    }
    EXPECT_EQ(first, again);
    // Three out of six allows only 20 choices, so two seeds could pick the same one; 3 and 8 do
    // not, and a changed picking method may need another pair.
    EXPECT_NE(first, other) << "another seed, another choice";
}

// One barrel among a pack: every live zombie in reach dies once, is thrown as a rag doll unless it is a
// boss, and the kills count as one multi-kill at the barrel; the one out of reach is untouched.
TEST_F(ExplosiveBarrelTest, ABlastIsAMultiKill) {
    ExplosiveBarrel& barrel = *InPlay().front();
    glm::vec3 at = barrel.transform().Position();
    // Distances from the barrel are 1.3 here, then 1.7 and 2 for the next two, all within reach;
    // the last stands at 6, beyond it.
    Zombie& near = AddZombie(at + glm::vec3(1.2f, 0, 0.5f));
    Zombie& close = AddZombie(at + glm::vec3(-0.8f, 0, -1.5f));
    Zombie& boss = AddZombie(at + glm::vec3(0, 0, 2), Zombie::MaleBossType);
    Zombie& far = AddZombie(at + glm::vec3(0, 0, 6));
    int before = feedback->TotalKill.Value();

    engine::RaycastHit hit;
    // The ray runs along the barrel's own x, and the only zombie in front of it stands 0.8 to the
    // side, so nothing blocks the shot.
    glm::vec3 eye{at.x, 1.0f, 0};
    ASSERT_TRUE(engine::Physics::Raycast(eye, at + glm::vec3(0, 0.5f, 0) - eye, hit, 40));
    EXPECT_EQ(hit.collider->gameObject().GetComponent<ExplosiveBarrel>(), &barrel) << "a shot finds it";
    barrel.Explode();
    Step(1);

    EXPECT_TRUE(barrel.IsExploded());
    EXPECT_TRUE(Dead(near) && Dead(close) && Dead(boss));
    EXPECT_FALSE(Dead(far));
    EXPECT_EQ(barrel.KilledZombies().size(), 3u) << "each zombie once, though two of its boxes were hit";
    // Counted from the value before the blast, so only these three deaths matter.
    EXPECT_EQ(feedback->TotalKill.Value(), before + 3);
    // One event for the whole blast, not one per victim; asserted because the entry is read next.
    ASSERT_EQ(multikills.size(), 1u);
    EXPECT_LT(glm::distance(multikills[0], at), 1e-4f);
    for (Zombie* zombie : {&near, &close}) {
        // The hit boxes were created kinematic, so a body that no longer is has been released by
        // the blast.
        for (auto* body : zombie->gameObject().GetComponentsInChildren<engine::Rigidbody>()) {
            EXPECT_FALSE(body->IsKinematic()) << "a rag doll";
        }
    }
    for (auto* body : boss.gameObject().GetComponentsInChildren<engine::Rigidbody>()) {
        EXPECT_TRUE(body->IsKinematic()) << "a boss is never thrown";
    }
    EXPECT_FALSE(barrel.model->ActiveSelf());
    EXPECT_TRUE(barrel.modelCracked->ActiveSelf());
    // The ray may now pass on and strike something else, which is fine; only this barrel as the
    // target fails. The hit is read only if the cast succeeded.
    EXPECT_FALSE(engine::Physics::Raycast(eye, at + glm::vec3(0, 0.5f, 0) - eye, hit, 40) &&
                 hit.collider->gameObject().GetComponent<ExplosiveBarrel>() == &barrel)
        << "a burst barrel is not shot again";
}

// Blown up, burnt out and hidden, a barrel stands whole again after a retry, in the same place and
// still one of the wave's chosen few; the author's switches do the same by hand.
TEST_F(ExplosiveBarrelTest, ARetryBringsTheBarrelsBack) {
    std::vector<ExplosiveBarrel*> chosen = InPlay();
    ExplosiveBarrel& barrel = *chosen.front();
    glm::vec3 at = barrel.transform().Position();
    barrel.Explode();
    // The margin takes the wait past the lifetime, so the check does not sit on the very frame of
    // hiding.
    Wait(ExplosiveBarrel::ExplodedLifetime + 0.2f);
    EXPECT_FALSE(barrel.gameObject().ActiveSelf()) << "hidden once burnt out";

    // Goes through the general wave reset and not the manager, so it also shows that the barrels
    // are reached by it.
    ResetWaveHelper::Reset(ResetMode::RETRY);
    Step(1);
    EXPECT_TRUE(barrel.gameObject().ActiveInHierarchy());
    EXPECT_FALSE(barrel.IsExploded());
    EXPECT_TRUE(barrel.model->ActiveSelf());
    EXPECT_FALSE(barrel.modelCracked->ActiveSelf());
    EXPECT_TRUE(barrel.explosiveCollider->IsEnabled());
    EXPECT_EQ(barrel.transform().Position(), at);
    // Compares the lists in order, so the same barrels must be back under the manager.
    EXPECT_EQ(InPlay(), chosen) << "a retry keeps the scene's choice";

    // The switches are read on a frame, hence the Step after each.
    barrel.testExplosion = true;
    Step(1);
    EXPECT_TRUE(barrel.IsExploded());
    EXPECT_EQ(barrel.explositionState, 1);
    barrel.reset = true;
    Step(1);
    EXPECT_FALSE(barrel.IsExploded());
    // The switch clears itself, so the barrel is not reset again on the next frame.
    EXPECT_FALSE(barrel.reset);
    EXPECT_EQ(barrel.explositionState, 0);
}

} // namespace
