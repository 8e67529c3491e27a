#include "WeaponFixture.h"

#include "engine/widgets/UiImage.h"
#include "weapons/player/PlayBehitEffect2D.h"

#include <cmath>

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

// A blow scratches the side of the screen it came from: up to 30 degrees off the view counts as the
// centre. Each side has its own images; a blow while all of a side's are showing adds none.
TEST_F(WeaponTest, ABlowScratchesTheSideItCameFrom) {
    SetProfile(UserData::CurrentWave(), 2);
    BuildPlayer();
    auto& overlay = engine::GameObject::Create("HitOverlay").AddComponent<PlayBehitEffect2D>();
    auto image = [&](const char* name) {
        auto& object = engine::GameObject::Create(name, overlay.transform());
        auto* picture = &object.AddComponent<engine::UiImage>();
        object.SetActive(false);
        return engine::Ref<engine::UiImage>(picture);
    };
    overlay.lefts = {image("Left")};
    overlay.centers = {image("Centre")};
    overlay.rights = {image("Right")};
    player->behitEffect = engine::Ref<PlayBehitEffect2D>(&overlay);
    Step(0.02);
    struct Case {
        float degrees; ///< clockwise from the view, seen from above
        const char* shown;
    };
    for (Case c : {Case{29.9f, "Centre"}, Case{31, "Right"}, Case{-31, "Left"}}) {
        SCOPED_TRACE(c.degrees);
        for (const auto* side : {&overlay.lefts, &overlay.centers, &overlay.rights}) {
            (*side)[0]->gameObject().SetActive(false);
        }
        auto& attacker = engine::GameObject::Create("Attacker");
        float a = glm::radians(c.degrees);
        attacker.transform().SetPosition({5 * std::sin(a), 0, 5 * std::cos(a)});
        health->TakeDamage(1, &attacker.transform(), -1);
        for (const auto* side : {&overlay.lefts, &overlay.centers, &overlay.rights}) {
            const auto& shown = (*side)[0];
            EXPECT_EQ(shown->gameObject().ActiveSelf(), shown->gameObject().name == c.shown)
                << shown->gameObject().name;
        }
    }
    // The centre image is still showing: another blow from ahead adds nothing, and it fades in real time.
    auto& ahead = engine::GameObject::Create("Ahead");
    ahead.transform().SetPosition({0, 0, 5});
    health->TakeDamage(1, &ahead.transform(), -1);
    EXPECT_TRUE(overlay.centers[0]->gameObject().ActiveSelf());
    engine::Time::SetScale(0);
    for (int frame = 0; frame < 80; ++frame) {
        Step(0.02);
    }
    EXPECT_FALSE(overlay.centers[0]->gameObject().ActiveSelf());
}

} // namespace Grimhollow
