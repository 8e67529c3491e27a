#include "WeaponFixture.h"

namespace Grimhollow {

// Blows on a player of 10 hit points: a blow is taken, one below 1 kills (once), and on the first two
// days a blow that would kill is ignored whole.
TEST_F(WeaponTest, PlayerHealthTakesABlowAndDiesBelowOne) {
    struct Case {
        const char* label;
        int day;
        std::vector<int> blows;
        int healthAfter;
        int hits;
        int deaths;
    };
    const Case cases[] = {
        {"a blow", 2, {4}, 6, 1, 0},
        {"a killing blow", 2, {4, 6}, 0, 1, 1},
        {"a blow on the dead", 2, {10, 3}, 0, 0, 1},
        {"the first day spares a killing blow", 0, {4, 6}, 6, 1, 0},
        {"the second day takes a smaller one", 1, {4, 5}, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetUp();
        SetProfile(UserData::CurrentWave(), c.day);
        BuildPlayer();
        Step(0.02);
        ASSERT_EQ(health->HealthPoint(), 10);
        int hits = 0, deaths = 0;
        health->OnBehit.Subscribe([&] { ++hits; });
        health->OnDie.Subscribe([&] { ++deaths; });
        for (int blow : c.blows) {
            health->TakeDamage(blow, nullptr, -1);
        }
        EXPECT_EQ(health->HealthPoint(), c.healthAfter);
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(deaths, c.deaths);
        EXPECT_EQ(health->IsAlive(), c.deaths == 0);
    }
}

// A revive right after death: full health and full weapons, and a second of game time without damage.
TEST_F(WeaponTest, AReviveRestoresHealthAndAmmunitionWithImmuneTime) {
    BuildPlayer();
    RaiseSelected();
    InHand().SetLoadedBulletCount(2);
    InHand().SetRemainingAmmo(0);
    health->TakeDamage(10, nullptr, -1);
    ASSERT_FALSE(health->IsAlive());

    player->Resurrect();
    EXPECT_EQ(health->HealthPoint(), 10);
    EXPECT_EQ(InHand().LoadedBulletCount(), 12);
    EXPECT_EQ(InHand().RemainingAmmo(), 36);
    Step(0.9);
    health->TakeDamage(4, nullptr, -1);
    EXPECT_EQ(health->HealthPoint(), 10) << "immune";
    Step(0.2);
    health->TakeDamage(4, nullptr, -1);
    EXPECT_EQ(health->HealthPoint(), 6);
}

// Death turns the camera towards the killer over half a second of real time.
TEST_F(WeaponTest, DeathTurnsTheCameraToTheKiller) {
    BuildPlayer();
    Step(0.02);
    auto& killer = engine::GameObject::Create("Killer");
    killer.transform().SetPosition({5, 0, 0});
    health->TakeDamage(20, &killer.transform(), -1);
    engine::Time::SetScale(0); // the result screen stops the game
    for (int frame = 0; frame < 40; ++frame) {
        Step(0.02);
    }
    glm::vec3 forward = camera->transform().Forward();
    EXPECT_NEAR(forward.x, 1, 1e-3);
    EXPECT_NEAR(forward.z, 0, 1e-3);
}

} // namespace Grimhollow
