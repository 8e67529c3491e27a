#include "WeaponFixture.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "weapons/loadout/SecondWeaponSelector.h"

namespace Grimhollow {

// One pistol shot at each hit box of a zombie 10 m ahead: the head takes twice the chest's damage and
// raises the headshot feedback; scenery in front of the zombie stops the shot.
TEST_F(WeaponTest, AShotHurtsTheHitBoxItMeetsAndAHeadTwice) {
    struct Case {
        const char* label;
        float aimHeight;
        bool wall;
        int damage;
        int headshots;
    };
    const Case cases[] = {
        {"chest", -0.5f, false, 25, 0},
        {"head", 0.5f, false, 50, 1},
        {"head behind a wall", 0.5f, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        BuildPlayer();
        ZombieHealth& zombie = AddZombie(10, 1000);
        if (c.wall) {
            auto& wall = engine::GameObject::Create("Wall");
            wall.transform().SetPosition({0, 0, 5});
            wall.AddComponent<engine::BoxCollider>().SetSize({4, 4, 0.2f});
        }
        int headshots = 0;
        feedback->OnShowFeedbackHeadshot.Subscribe([&] { ++headshots; });
        AimAtHeight(c.aimHeight, 10);
        RaiseSelected();
        trigger->OnShootButtonDown();
        Step(0.02);
        trigger->OnShootButtonUp();
        EXPECT_EQ(1000 - zombie.HealthPoint(), c.damage);
        EXPECT_EQ(headshots, c.headshots);
        EXPECT_EQ(InHand().LoadedBulletCount(), 11);
    }
}

// A killing head shot counts one kill for the streak and raises the headshot feedback both in the
// zombie's damage and in the weapon's kill check; a killing chest shot raises none.
TEST_F(WeaponTest, AKillCountsOnceForTheStreak) {
    for (bool head : {true, false}) {
        SetUp();
        BuildPlayer();
        ZombieHealth& zombie = AddZombie(10, 20);
        int headshots = 0;
        feedback->OnShowFeedbackHeadshot.Subscribe([&] { ++headshots; });
        AimAtHeight(head ? 0.5f : -0.5f, 10);
        RaiseSelected();
        trigger->OnShootButtonDown();
        Step(0.02);
        Step(0.02); // held, but the cooldown holds the next shot back
        EXPECT_FALSE(zombie.IsAlive());
        EXPECT_EQ(feedback->TotalKill.Value(), 1);
        EXPECT_EQ(headshots, head ? 2 : 0);
        EXPECT_EQ(InHand().LoadedBulletCount(), 11);
    }
}

// The crowbar reaches 4 m: a zombie at 3.5 m is hurt, one at 4.5 m is not, and each swing spends one
// of its "bullets".
TEST_F(WeaponTest, ASwingReachesOnlyItsRange) {
    for (float distance : {3.5f, 4.5f}) {
        SetUp();
        BuildPlayer();
        ZombieHealth& zombie = AddZombie(distance, 1000);
        AimAtHeight(-0.5f, distance);
        rack->selectedIndex = 1;
        RaiseSelected();
        trigger->OnShootButtonDown();
        Step(0.02);
        EXPECT_EQ(1000 - zombie.HealthPoint(), distance < 4 ? 40 : 0) << distance;
        EXPECT_EQ(InHand().LoadedBulletCount(), 99);
    }
}

// The dual pistols' bullet goes on through the zombie it hits into the next one behind it, which takes
// twice the gun's damage; any other gun stops at the first zombie.
TEST_F(WeaponTest, TheDualPistolsPierceIntoTheZombieBehind) {
    struct Case {
        int gunId;
        int behindLoses;
    };
    for (Case c : {Case{Tolvane::GameDefine::BOLTER_THE_DUAL, 50}, Case{1, 0}}) {
        SetUp();
        BuildPlayer();
        ZombieHealth& front = AddZombie(10, 1000);
        ZombieHealth& behind = AddZombie(12, 1000);
        InHand().spec->gunId = c.gunId;
        AimAtHeight(-0.5f, 10);
        RaiseSelected();
        trigger->OnShootButtonDown();
        Step(0.02);
        trigger->OnShootButtonUp();
        EXPECT_EQ(1000 - front.HealthPoint(), 25) << c.gunId;
        EXPECT_EQ(1000 - behind.HealthPoint(), c.behindLoses) << c.gunId;
    }
}

// The dual pistols fire from the hand HitCount names: the right tracer, flash and spent case for 0, the
// left hand's (from the player's second weapon) for 1. Raising them shows the left-hand model listed last for
// them.
TEST_F(WeaponTest, TheDualPistolsShowEachShotOnTheHandThatFires) {
    BuildPlayer();
    ShootFromCamera& dual = *pistols[0];
    InHand().spec->gunId = Tolvane::GameDefine::BOLTER_THE_DUAL;
    auto effect = [](const char* name) {
        return &engine::GameObject::Create(name).AddComponent<engine::ParticleSystem>();
    };
    dual.muzzleEffect = engine::Ref<engine::ParticleSystem>(effect("RightMuzzle"));
    dual.trailEffect = engine::Ref<engine::ParticleSystem>(effect("RightTrail"));
    dual.shellEffect = engine::Ref<engine::ParticleSystem>(effect("RightShells"));
    auto& leftObject = engine::GameObject::Create("LeftHand");
    auto& left = leftObject.AddComponent<SecondWeaponSelector>();
    left.muzzleEffect = engine::Ref<engine::ParticleSystem>(effect("LeftMuzzle"));
    left.trailEffect = engine::Ref<engine::ParticleSystem>(effect("LeftTrail"));
    left.shellEffect = engine::Ref<engine::ParticleSystem>(effect("LeftShells"));
    for (const char* name : {"Other", "DualFirst", "DualLast"}) {
        auto& model = engine::GameObject::Create(name, leftObject.transform());
        model.SetActive(false);
        left.guns.emplace_back(&model);
    }
    left.matchRightGunIndex = {5, 17, 17};
    player->secondWeaponSelector = engine::Ref<SecondWeaponSelector>(&left);
    RaiseSelected();
    ASSERT_TRUE(left.currentGun);
    EXPECT_EQ(left.currentGun->name, "DualLast");
    EXPECT_TRUE(left.currentGun->ActiveSelf());
    for (int hand : {0, 1}) {
        SCOPED_TRACE(hand);
        for (auto* mark : {dual.muzzleEffect.Get(), dual.trailEffect.Get(), dual.shellEffect.Get(),
                           left.muzzleEffect.Get(), left.trailEffect.Get(), left.shellEffect.Get()}) {
            mark->Stop();
            mark->Clear();
        }
        InHand().HitCount.SetValue(hand);
        dual.Fire();
        EXPECT_EQ(dual.muzzleEffect->IsPlaying(), hand == 0);
        EXPECT_EQ(left.muzzleEffect->IsPlaying(), hand == 1);
        EXPECT_EQ(dual.trailEffect->AliveCount(), hand == 0 ? 1 : 0);
        EXPECT_EQ(left.trailEffect->AliveCount(), hand == 1 ? 1 : 0);
        EXPECT_EQ(dual.shellEffect->AliveCount(), hand == 0 ? 1 : 0);
        EXPECT_EQ(left.shellEffect->AliveCount(), hand == 1 ? 1 : 0);
    }
}

} // namespace Grimhollow
