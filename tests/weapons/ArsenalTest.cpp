#include "ArsenalFixture.h"

#include "weapons/flame/ShootFromParticle.h"

namespace Grimhollow {

namespace {
/// How a weapon is made to deliver one blow: the trigger is held `hold` seconds, the arms raise
/// `event` (if any) right after the first frame, and the world runs `settle` seconds more.
struct Use {
    int id;
    float distance; ///< metres to the zombie, aimed at its chest
    float hold;
    const char* event;
    float settle;
    int spent; ///< bullets one use spends; -1: some, paid by time
};

const Use Uses[] = {
    {1, 10, 0.05f, nullptr, 0, 1},
    {2, 3, 0.05f, nullptr, 0, 1},
    {3, 3, 0.4f, nullptr, 0.3f, -1},
    {4, 10, 0.05f, "SpawnRocket", 0.6f, 1},
    {5, 10, 0.05f, nullptr, 0, 1},
    {6, 2.5f, 0.05f, nullptr, 0, 1},
    {7, 10, 0.05f, nullptr, 0, 1},
    {8, 10, 0.05f, nullptr, 0, 1},
    {9, 10, 1.2f, nullptr, 0, 1},
    {10, 10, 0.05f, "SpawnRocket", 0.6f, 1},
    {11, 3, 0.3f, "SpawnProjectile", 1.0f, 1},
    {12, 10, 0.05f, nullptr, 0.6f, 1},
    {13, 10, 0.03f, nullptr, 0, 1},
    {14, 18, 0.05f, "LaunchFirework", 1.0f, 1},
    {15, 10, 0.05f, "Handle_ShootShuriken_1", 0.6f, 3},
    {16, 3, 0.05f, nullptr, 0, 1},
    {17, 10, 0.5f, nullptr, 0, 1},
};
} // namespace

// Every weapon of the rack: raised, it kills a zombie in its own way, spends its ammunition, reloads
// to a full magazine, and goes down cleanly: hidden, stopped, and firing nothing afterwards.
TEST_F(ArsenalTest, EveryWeaponRaisesKillsSpendsReloadsAndSwitchesAway) {
    for (const Use& use : Uses) {
        SCOPED_TRACE("weapon " + std::to_string(use.id));
        SetUp();
        BuildArsenal();
        ZombieHealth& zombie = AddLiveZombie({0, 0, use.distance}, 20);
        AimAtHeight(-0.5f, use.distance);
        Raise(use.id);
        Gun& gun = InHand();
        ASSERT_EQ(gun.spec->gunId, use.id);
        EXPECT_TRUE(gun.isActive);
        int loaded = gun.LoadedBulletCount();

        trigger->OnShootButtonDown();
        Step(0.02);
        if (use.event != nullptr) {
            SendArms(use.event);
        }
        Step(use.hold);
        trigger->OnShootButtonUp();
        if (use.event != nullptr && std::string(use.event) == "SpawnProjectile") {
            SendArms(use.event); // the throw's release comes after the trigger's
        }
        Step(use.settle);
        EXPECT_FALSE(zombie.IsAlive()) << "health left " << zombie.HealthPoint();
        int spent = loaded - gun.LoadedBulletCount();
        if (use.spent < 0) {
            EXPECT_GT(spent, 0);
        } else {
            EXPECT_EQ(spent, use.spent);
        }

        rack->CurrentShooting().RequestReload();
        Step(gun.spec->reloadTimeInMillisecond / 1000 + 0.1);
        EXPECT_EQ(gun.LoadedBulletCount(), gun.spec->magazineSize);

        int other = use.id == 1 ? 2 : 1;
        Switch(other);
        EXPECT_FALSE(gun.isActive);
        EXPECT_FALSE(gun.shooting->IsEnabled());
        EXPECT_FALSE(gun.shooting->requestFire);
        if (auto* flame = dynamic_cast<ShootFromParticle*>(gun.shooting.Get())) {
            EXPECT_FALSE(flame->isAutoShooting);
        }
        int after = gun.LoadedBulletCount();
        trigger->OnShootButtonDown();
        Step(0.3);
        trigger->OnShootButtonUp();
        EXPECT_EQ(gun.LoadedBulletCount(), after) << "a weapon put away fires nothing";
        EXPECT_EQ(InHand().spec->gunId, other);
    }
}

} // namespace Grimhollow
