#include "WeaponFixture.h"

namespace Grimhollow {

// A switch with the trigger held: the pistol goes down and its request with it; the crowbar is shown
// only when the arms are down and fires only when they are up and the trigger is pressed again.
// Raised again later, the pistol does not fire by itself.
TEST_F(WeaponTest, ASwitchRaisesTheNewWeaponOnTheArmsEventsAndClearsTheOldRequest) {
    BuildPlayer();
    RaiseSelected();
    Gun& pistol = *rack->guns[0];
    Gun& crowbarGun = *rack->guns[1];
    trigger->OnShootButtonDown();
    Step(0.02);
    EXPECT_EQ(pistol.LoadedBulletCount(), 11);

    rack->SelectWeapon(1);
    EXPECT_FALSE(hand->IsHandReady());
    EXPECT_FALSE(pistol.shooting->requestFire);
    Step(0.5);
    EXPECT_EQ(pistol.LoadedBulletCount(), 11) << "a lowering weapon fires nothing";
    EXPECT_TRUE(pistol.isActive) << "the pistol stays shown until the arms are down";
    EXPECT_FALSE(crowbarGun.isActive);

    SendArms("EndHandDown");
    Step(0.02);
    EXPECT_FALSE(pistol.isActive);
    EXPECT_TRUE(crowbarGun.isActive);
    EXPECT_FALSE(hand->IsHandReady());

    SendArms("EndHandUp");
    EXPECT_TRUE(hand->IsHandReady());
    Step(0.6);
    EXPECT_EQ(crowbarGun.LoadedBulletCount(), 100) << "the held button belonged to the pistol";
    trigger->OnShootButtonDown();
    Step(0.02);
    EXPECT_EQ(crowbarGun.LoadedBulletCount(), 99);
    trigger->OnShootButtonUp();

    rack->SelectWeapon(0);
    SendArms("EndHandDown");
    Step(0.02);
    SendArms("EndHandUp");
    Step(0.6);
    EXPECT_EQ(pistol.LoadedBulletCount(), 11);
}

// The arms are shared: a reload-done event reaches only the weapon in hand, and the end of a lowering
// only the weapon lowered.
TEST_F(WeaponTest, SharedArmsRouteEachEventToItsOwnWeapon) {
    BuildPlayer();
    RaiseSelected();
    Gun& pistol = *rack->guns[0];
    pistol.SetLoadedBulletCount(0);
    Step(0.02);
    ASSERT_TRUE(pistol.shooting->IsReloading());
    rack->SelectWeapon(1);
    SendArms("EndHandDown");
    EXPECT_FALSE(pistol.shooting->IsReloading()) << "the lowered weapon heard the end of its lowering";
    Step(0.02);
    SendArms("EndHandUp");
    rack->CurrentShooting().RequestReload(); // the crowbar has no reserve: nothing starts
    pistol.shooting->Reload();               // a reload of the hidden pistol, out of the arms' sight
    SendArms("AnimEventReloadDone");
    EXPECT_TRUE(pistol.shooting->IsReloading()) << "the crowbar's arms finished no pistol reload";
    EXPECT_EQ(pistol.LoadedBulletCount(), 0);
}

// Selecting the weapon in hand does nothing; a switch while the slots are not bound waits for them.
TEST_F(WeaponTest, ARaiseWaitsForTheSlotsToBeBound) {
    BuildPlayer();
    RaiseSelected();
    rack->SelectWeapon(0);
    EXPECT_TRUE(hand->IsHandReady());

    GunList::isReady = false;
    rack->SelectWeapon(1);
    SendArms("EndHandDown");
    Step(0.02);
    Step(0.02);
    EXPECT_FALSE(rack->guns[1]->isActive);
    GunList::isReady = true;
    Step(0.02);
    EXPECT_TRUE(rack->guns[1]->isActive);
    EXPECT_FALSE(rack->guns[0]->isActive);
}

} // namespace Grimhollow
