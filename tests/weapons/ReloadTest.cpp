#include "WeaponFixture.h"

namespace Grimhollow {

// Firing the last bullet starts the reload by itself; it ends on the arms' reload-done event, not when
// its time is up, and refills the magazine from the reserve. A request held through the reload is
// served in the first frame after it, without a new press.
TEST_F(WeaponTest, AReloadCompletesOnItsAnimationEventAndRefillsFromTheReserve) {
    BuildPlayer();
    RaiseSelected();
    Gun& pistol = InHand();
    ShootingMechanism& mechanism = rack->CurrentShooting();
    pistol.SetLoadedBulletCount(1);
    trigger->OnShootButtonDown();
    Step(0.02);
    EXPECT_EQ(pistol.LoadedBulletCount(), 0);
    EXPECT_TRUE(mechanism.IsReloading());

    Step(3); // twice the reload time
    EXPECT_TRUE(mechanism.IsReloading());
    EXPECT_EQ(pistol.LoadedBulletCount(), 0);

    SendArms("AnimEventReloadDone");
    EXPECT_FALSE(mechanism.IsReloading());
    EXPECT_EQ(pistol.LoadedBulletCount(), 12);
    EXPECT_EQ(pistol.RemainingAmmo(), 24);
    Step(0.02);
    EXPECT_EQ(pistol.LoadedBulletCount(), 11);
}

// The reload button does nothing with a full magazine, during a reload or with an empty reserve; a
// short reserve loads what it has.
TEST_F(WeaponTest, TheReloadButtonReloadsOnlyWhatCanBeLoaded) {
    struct Case {
        const char* label;
        int loaded;
        int reserve;
        bool reloading;
        int loadedAfter;
        int reserveAfter;
    };
    const Case cases[] = {
        {"full magazine", 12, 48, false, 12, 48},
        {"empty reserve", 3, 0, false, 3, 0},
        {"room and reserve", 3, 48, true, 12, 39},
        {"short reserve", 0, 3, true, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        BuildPlayer();
        RaiseSelected();
        Gun& pistol = InHand();
        pistol.SetLoadedBulletCount(c.loaded);
        pistol.SetRemainingAmmo(c.reserve);
        trigger->OnReloadButtonClick();
        EXPECT_EQ(rack->CurrentShooting().IsReloading(), c.reloading);
        trigger->OnReloadButtonClick(); // a second press during the reload changes nothing
        SendArms("AnimEventReloadDone");
        EXPECT_EQ(pistol.LoadedBulletCount(), c.loadedAfter);
        EXPECT_EQ(pistol.RemainingAmmo(), c.reserveAfter);
    }
}

// A weapon that ends its reloads by time: strictly after the reload time, in the first ready frame.
TEST_F(WeaponTest, ATimedReloadEndsWhenItsTimeHasPassed) {
    BuildPlayer();
    RaiseSelected();
    ShootingMechanism& mechanism = rack->CurrentShooting();
    mechanism.isAnimReloadDoneByEvent = false;
    InHand().SetLoadedBulletCount(0);
    Step(0.02);
    ASSERT_TRUE(mechanism.IsReloading());
    Step(1.4);
    EXPECT_TRUE(mechanism.IsReloading());
    Step(0.2);
    EXPECT_FALSE(mechanism.IsReloading());
    EXPECT_EQ(InHand().LoadedBulletCount(), 12);
}

} // namespace Grimhollow
