// The battle's tracking values: what is left of the weapons and of health in tenths, the blows by kind of
// zombie, and the outcome.
#include "WeaponFixture.h"

#include "services/tracking/BattleDataProvider.h"
#include "services/tracking/TrackingDataCollector.h"

namespace Grimhollow {
namespace {

using Tolvane::Tracking::BattleDataProvider;

// Each test calls Build itself. The world holds the provider's object, and the fixture keeps only
// a plain pointer to it.
class BattleTrackingTest : public WeaponTest {
protected:
    void Build() {
        BuildPlayer();
        engine::World::BuildScope scope;
        provider = &engine::GameObject::Create("BattleTracking").AddComponent<BattleDataProvider>();
    }
    BattleDataProvider* provider = nullptr;
};

TEST_F(BattleTrackingTest, RemainsAreTenthsRoundedHalfToEven) {
    Build();
    Gun& pistol = *rack->guns[0];
    pistol.spec->totalAmmoInWave = 20;
    // With the magazine empty, the reserve alone makes up the share that is measured.
    pistol.SetLoadedBulletCount(0);
    struct Case {
        int rounds;
        int tenths;
    };
    // The ties show the rounding: 5 of 20 is 2.5 tenths and goes down to 2, while 7 of 20 is 3.5
    // and goes up to 4.
    for (Case c : {Case{20, 10}, Case{10, 5}, Case{5, 2}, Case{7, 4}, Case{0, 0}}) {
        pistol.SetRemainingAmmo(c.rounds);
        EXPECT_EQ(BattleDataProvider::CalculateRemainingAmmo(0), c.tenths) << c.rounds << " of 20";
    }
    EXPECT_EQ(BattleDataProvider::CalculateRemainingAmmo(1), 10) << "the crowbar is unlimited";
    EXPECT_EQ(BattleDataProvider::CalculateRemainingAmmo(7), 0) << "no weapon there";
    pistol.spec->gunLevel = 0;
    // The last case left the reserve at 0, so it is filled again: the 0 expected next can then
    // come only from the gun's level.
    pistol.SetRemainingAmmo(20);
    EXPECT_EQ(BattleDataProvider::CalculateRemainingAmmo(0), 0) << "a locked weapon has nothing left";

    health->originalHealthPoint = 100;
    // Here the first number is health points: 55 gives 5.5 tenths and rounds to 6, 45 gives 4.5
    // and rounds to 4.
    for (Case c : {Case{55, 6}, Case{45, 4}, Case{100, 10}}) {
        health->SetHealthPoint(c.rounds);
        EXPECT_EQ(BattleDataProvider::CalculateRemainingHp(), c.tenths) << c.rounds << " of 100";
    }
    EXPECT_EQ(Tolvane::Tracking::TrackingDataCollector::GetValue("GroupedRemainHp"),
              Tolvane::Tracking::TrackingValue(10));
}

TEST_F(BattleTrackingTest, BlowsCountByKindInTheOrderTheyFirstCameAndTheOutcomeIsTheLastEnds) {
    Build();
    health->originalHealthPoint = 100;
    health->SetHealthPoint(100);
    auto& worker = AddZombie(2, 50).gameObject();
    worker.GetComponent<Zombie>()->SetZombieType(3);
    auto& shambler = AddZombie(3, 50).gameObject();
    shambler.GetComponent<Zombie>()->SetZombieType(0);

    provider->StartTrackingBattle();
    health->TakeDamage(1, &worker.transform(), -1);
    health->TakeDamage(1, &shambler.transform(), -1);
    health->TakeDamage(1, &worker.transform(), -1);
    health->TakeDamage(1, nullptr, -1); // no zombie behind it: counted nowhere
    // The worker struck first, so its pair leads although its id would sort after the shambler's.
    BattleDataProvider::HitList expected{{"GHMB00030000", 2}, {"GHMB00010000", 1}};
    EXPECT_EQ(provider->MobHits, expected);
    // All four blows hurt, including the one that no zombie is counted for.
    EXPECT_EQ(health->HealthPoint(), 96);

    worker.SetActive(false); // bare targets: they stand still rather than play
    shambler.SetActive(false);
    // No step runs between the start of tracking and this reading, so both measure from the same
    // moment.
    double started = engine::Time::Now();
    Step(1.5);
    provider->StopTrackingBattle(false);
    EXPECT_EQ(provider->BattleResult, "Lose");
    EXPECT_FLOAT_EQ(provider->BattleDuration, float(engine::Time::Now() - started));
    EXPECT_GT(provider->BattleDuration, 1.4f);
    // The argument stays false, so only the game mode can turn the result into a win.
    player->gameMode = Tolvane::GameDefine::EGameMode::Goldrush;
    provider->StopTrackingBattle(false);
    EXPECT_EQ(provider->BattleResult, "Win") << "a goldrush always ends won";

    provider->StartTrackingBattle();
    EXPECT_TRUE(provider->MobHits.empty());
    EXPECT_EQ(provider->BattleResult, "Win") << "the last outcome stands until the next end";
    // Type 3 is left out because the worker's blows above already show its id.
    for (int type : {0, 1, 4, 5, 6, 7, 8}) {
        EXPECT_EQ(BattleDataProvider::ZombieTypeToId(type), "GHMB00010000") << type;
    }
    EXPECT_EQ(BattleDataProvider::ZombieTypeToId(2), "GHMB00020000");
}

} // namespace
} // namespace Grimhollow
