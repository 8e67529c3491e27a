/*
 * Tests energy, currencies, gun trials and ad gates against the built-in game configuration. The
 * fixture puts the remote configuration manager and the resource manager on one object; tests then
 * set profile values through UserData, call the resource manager or step frames, and read the
 * profile back. The configuration is in force only after ServicesStart, so tests of frame-driven
 * behaviour call it first, while others use the managers without it.
 */
#include "DataFixture.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/economy/ResourceDataProvider.h"
#include "data/economy/UserClassification.h"
#include "data/profile/AdsGunRequirementLeft.h"
#include "data/profile/UserAdsData.h"
#include "data/profile/UserEventsScheduled.h"
#include "data/profile/WeaponList.h"
#include "data/remote/GameDataConfig.h"
#include "data/remote/GameDataConfigSO.h"
#include "engine/scene/GameObject.h"
#include "services/remote/FirebaseRemoteConfigManager.h"
#include "services/remote/FirebaseSystem.h"
#include "services/tracking/TrackingDataCollector.h"

#include <limits>

using namespace Grimhollow;

class EconomyTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Boot();
        auto& object = engine::GameObject::Create("Managers");
        // The components belong to the object in the world; the fixture keeps plain pointers to
        // them.
        remote = &object.AddComponent<Tolvane::FirebaseRemoteConfigManager>();
        resources = &object.AddComponent<PlayerResourceManager>();
        resources->_gameSession = &object.AddComponent<Tolvane::Tracking::GameSessionDataProvider>();
        // Records each reported change in order, so tests can check which operations notify and
        // which stay silent.
        resources->OnEnergyChange = [this](int change) { changes.push_back(change); };
    }
    /// The built-in game configuration, the one the manager puts in force.
    static const Config::GameDataConfig& Rules() { return *Config::GameDataConfigSO::Builtin()->data; }
    engine::DateTime Now() const { return engine::DateTime::Now(); }
    // A negative number puts the due time in the past, which makes energy overdue.
    void DueAt(double secondsFromNow) {
        UserData::NextEventScheduled().Value()->SetRecoverEnergy(Now().AddSeconds(secondsFromNow));
    }
    engine::DateTime Due() const { return UserData::NextEventScheduled().Value()->RecoverEnergy; }
    /// The app services finish their start-up, so the manager puts its built-in values in force; a frame
    /// later the resource manager sees them.
    void ServicesStart() {
        services = std::make_unique<Tolvane::FirebaseSystem>();
        services->Setup();
        // Start-up may need some frames. The limit of ten turns one that does not finish into a
        // failed assertion instead of an endless loop.
        for (int frame = 0; frame < 10 && !remote->HasConfig(); ++frame) {
            Step();
        }
        ASSERT_TRUE(remote->HasConfig());
    }

    Tolvane::FirebaseRemoteConfigManager* remote = nullptr;
    PlayerResourceManager* resources = nullptr;
    std::unique_ptr<Tolvane::FirebaseSystem> services;

    std::vector<int> changes;
};

TEST_F(EconomyTest, OfflineEnergyIsCaughtUpOnceTheConfigurationArrivesBeforeRegenerationRuns) {
    UserData::Energy().SetValue(10);
    DueAt(-25 * 60);
    Step(5); // no configuration yet: nothing moves
    EXPECT_EQ(UserData::Energy().Value(), 10);
    ServicesStart();
    Step(2);
    ASSERT_EQ(Rules().energyConfig.ChargeTime, 10);
    // A point takes 10 minutes. At 25 minutes overdue, the point that was due counts along with
    // two full intervals, so 10 + 1 + 2 = 13. The next one is due a full 600 seconds from now: the
    // 5 minutes left over are not credited.
    EXPECT_EQ(UserData::Energy().Value(), 13);
    EXPECT_NEAR(Due().SecondsSince(Now()), 600, 1);
    EXPECT_TRUE(changes.empty()); // the catch-up tells nobody
}

TEST_F(EconomyTest, CatchUpAndRegenerationStopAtTheCapAndWaitForTheDueTime) {
    ServicesStart();
    // Twelve hours overdue would be worth 73 points, but 5 stops at the cap of 40. A due time
    // still ahead adds nothing, one minute overdue adds one point, and a full store stays as it
    // is.
    struct Case {
        int energy;
        double dueIn; // seconds from now
        int after;
    } cases[] = {{5, -12 * 3600, 40}, {10, 600, 10}, {39, -60, 40}, {40, -3600, 40}};
    for (const Case& c : cases) {
        UserData::Energy().SetValue(c.energy);
        DueAt(c.dueIn);
        resources->UpdateEnergy();
        EXPECT_EQ(UserData::Energy().Value(), c.after) << c.energy << " due in " << c.dueIn;
    }
    // Frame regeneration, once the start routine has run: 39 due a minute ago gives one point, no more.
    Step(2);
    UserData::Energy().SetValue(39);
    DueAt(-60);
    engine::DateTime before = Due();
    Step(3);
    EXPECT_EQ(UserData::Energy().Value(), 40);
    // The single entry comes from the frames; the direct UpdateEnergy calls above reported
    // nothing. The due time stays in the past once the cap is reached, so it is the cap that holds
    // back further points.
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_EQ(Due(), before);
}

TEST_F(EconomyTest, PayingForABattleStartsTheClockOnlyFromTheCap) {
    UserData::Energy().SetValue(40);
    DueAt(-3600);
    resources->ConsumeEnergy();
    EXPECT_EQ(UserData::Energy().Value(), 39);
    EXPECT_NEAR(Due().SecondsSince(Now()), 600, 1);
    // The second payment starts below the cap, while a point is already charging. Moving the due
    // time again would make the player wait longer with each battle.
    engine::DateTime due = Due();
    clock->Advance(30);
    resources->ConsumeEnergy();
    EXPECT_EQ(UserData::Energy().Value(), 38);
    EXPECT_EQ(Due(), due);
    UserData::Energy().SetValue(0);
    resources->ConsumeEnergy();
    EXPECT_EQ(UserData::Energy().Value(), 0);
    // Filling may go beyond the cap of 40 that holds for regeneration. The payment at zero energy
    // leaves no entry in changes.
    resources->FillEnergy(55);
    EXPECT_EQ(UserData::Energy().Value(), 55);
    EXPECT_EQ(changes, (std::vector<int>{-1, -1, 55}));
}

TEST_F(EconomyTest, CurrenciesAreSpentOnlyWhenAffordableAndNeverOverflow) {
    UserData::Gold().SetValue(99);
    EXPECT_FALSE(resources->ConsumeGold(100, ResourceChangeSource::UpgradeGun));
    EXPECT_EQ(UserData::Gold().Value(), 99);
    // Brings the balance to exactly the price: 99 is refused and 100 is accepted, leaving 0.
    resources->IncreaseGold(1, ResourceChangeSource::WinBattle);
    EXPECT_TRUE(resources->ConsumeGold(100, ResourceChangeSource::UpgradeGun));
    EXPECT_EQ(UserData::Gold().Value(), 0);
    // Only 5 below the 64-bit limit, so adding 100 has to stop at the limit instead of wrapping to
    // a negative balance. Diamonds and energy get the same check at the limit of int.
    UserData::Gold().SetValue(std::numeric_limits<std::int64_t>::max() - 5);
    resources->IncreaseGold(100, ResourceChangeSource::Iap);
    EXPECT_EQ(UserData::Gold().Value(), std::numeric_limits<std::int64_t>::max());
    UserData::Diamond().SetValue(std::numeric_limits<int>::max() - 1);
    resources->IncreaseDiamond(10, ResourceChangeSource::StoreAds);
    EXPECT_EQ(UserData::Diamond().Value(), std::numeric_limits<int>::max());
    EXPECT_TRUE(
        resources->ConsumeDiamond(std::numeric_limits<int>::max(), ResourceChangeSource::RefillEnergy));
    EXPECT_EQ(UserData::Diamond().Value(), 0);
    UserData::Energy().SetValue(std::numeric_limits<int>::max());
    resources->FillEnergy(1);
    EXPECT_EQ(UserData::Energy().Value(), std::numeric_limits<int>::max());
}

TEST_F(EconomyTest, EndingATrialGivesTheSlotsBack) {
    ServicesStart();
    Step(3); // the start routine ran: no trial, nothing changed
    EXPECT_EQ(UserData::EquippedMainWeapon().Value(), 1);
    // Sets up a running trial by hand: gun 7 is unlocked, marked as the trial gun and placed in
    // the main slot, with gun 3 remembered as the one it replaced.
    UserData::WeaponList().Value()->SetWeaponLevel(7, 1);
    UserData::CurrentTryGun().SetValue(7);
    UserData::EquippedMainWeapon().SetValue(7);
    UserData::PreviousMainGunEquipped().SetValue(3);
    // A remembered gun of 0 means that there is nothing to put back, so the melee slot must keep
    // gun 6.
    UserData::PreviousMeleeGunEquipped().SetValue(0);
    UserData::EquippedMeleeWeapon().SetValue(6);
    resources->ResetGunUnlockByTryAds();
    EXPECT_EQ(UserData::WeaponList().Value()->GetWeapon(7).level, 0);
    EXPECT_EQ(UserData::CurrentTryGun().Value(), 0);
    EXPECT_EQ(UserData::EquippedMainWeapon().Value(), 3);
    EXPECT_EQ(UserData::EquippedMeleeWeapon().Value(), 6);
}

TEST_F(EconomyTest, InterstitialGatesFollowPlacementSessionSkipsAndWaitTime) {
    auto ads = UserData::AdsData().Value();
    const auto& rules = Rules().interstitialConfig;
    // One above the limit, because a session count equal to rules.session is still refused, as the
    // last check shows. The skip count works alike: at its maximum the gate is closed, and one
    // more skip opens it.
    resources->_gameSession->currentSessionStats.SessionCount = rules.session + 1;
    ads->currentRewardedSkip = rules.maxRewardedSkip;
    EXPECT_FALSE(resources->CanPlayInterstitialAdsUsingSkipCount("BATTLE_WIN_INT"));
    ads->SkipAdsRewarded();
    EXPECT_TRUE(resources->CanPlayInterstitialAdsUsingSkipCount("BATTLE_WIN_INT"));
    EXPECT_FALSE(resources->CanPlayInterstitialAdsUsingSkipCount("battle_win_int"));
    EXPECT_FALSE(resources->CanPlayInterstitialAdsUsingSkipCount("NO_SUCH_PLACE"));
    Step(60, 1.0); // a minute of play, but no interstitial yet this run
    EXPECT_FALSE(resources->CanPlayInterstitialAdsUsingWaitTime("BATTLE_WIN_INT"));
    ads->WatchInterstitialAds();
    resources->IsWatchingInterstitialAds(true);
    EXPECT_FALSE(resources->CanPlayInterstitialAdsUsingSkipCount("BATTLE_WIN_INT"));
    engine::Time::SetScale(0); // paused: real time still counts
    // One second short of the wait, the gate must still be closed. Two more steps bring it to
    // waitTime + 1 seconds, past the limit.
    Step(rules.waitTime - 1, 1.0);
    EXPECT_FALSE(resources->CanPlayInterstitialAdsUsingWaitTime("BATTLE_WIN_INT"));
    Step(2, 1.0);
    EXPECT_TRUE(resources->CanPlayInterstitialAdsUsingWaitTime("BATTLE_WIN_INT"));
    engine::Time::SetScale(1);
    ads->currentInterstitialPerDay = rules.maxInterstitialPerDay;
    EXPECT_FALSE(resources->CanPlayInterstitialAdsUsingWaitTime("BATTLE_WIN_INT"));
    // Cleared again so that the daily limit cannot be the reason for the refusal that follows.
    ads->currentInterstitialPerDay = 0;
    resources->_gameSession->currentSessionStats.SessionCount = rules.session;
    EXPECT_FALSE(resources->CanPlayInterstitialAdsUsingWaitTime("BATTLE_WIN_INT"));
}

TEST_F(EconomyTest, ClassificationFollowsTheRunOfTakenAndMissedOffers) {
    ASSERT_EQ(Rules().luckyWheelConfig.TippingPoints, (std::vector<int>{-2, -4}));
    auto ads = UserData::AdsData().Value();
    ads->ConsecutiveAds = 3;
    // The first miss after three taken offers gives -1 and not 2: a change of direction starts a
    // new run. The type rises on reaching a tipping point, so -2 and -3 give 1 and -4 gives 2.
    std::pair<int, int> expected[] = {{-1, 0}, {-2, 1}, {-3, 1}, {-4, 2}};
    for (auto [consecutive, type] : expected) {
        UserClassification::MissAd();
        EXPECT_EQ(ads->ConsecutiveAds, consecutive);
        EXPECT_EQ(ads->UserType, type);
    }
    const auto& top = Rules().luckyWheelConfig.LuckyWheel[2].Multiply;
    EXPECT_EQ(UserClassification::GetLuckyWheelValue(), (std::array<int, 3>{top[0], top[1], top[2]}));
    UserClassification::WatchAd();
    EXPECT_EQ(ads->UserType, 0);
    EXPECT_EQ(ads->ConsecutiveAds, 1);
    // No wheel row belongs to this type, and the answer is three zeros instead of a read outside
    // the list.
    ads->UserType = 7;
    EXPECT_EQ(UserClassification::GetLuckyWheelValue(), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(EconomyTest, AdQuestTimeCountsDownInRealSecondsAndStopsAtZero) {
    ServicesStart();
    Step(2);
    UserData::AdsQuestTime().SetValue(3);
    // Five seconds of frames against a countdown of three, so the extra two would show a value
    // going below zero.
    Step(60 * 5);
    EXPECT_EQ(UserData::AdsQuestTime().Value(), 0);
    engine::GameObject::Destroy(*resources);
    // Lets frames pass after the destruction before the countdown is set again.
    Step(2);
    UserData::AdsQuestTime().SetValue(3);
    Step(60 * 3);
    EXPECT_EQ(UserData::AdsQuestTime().Value(), 3); // the countdown went with its component
}

TEST_F(EconomyTest, TheBuiltInValuesNoteTheAdGunsAndGoldIsOfferedToAnalytics) {
    // Must happen before ServicesStart, since the ad guns are noted when the configuration comes
    // into force and owned ones are left out then.
    UserData::WeaponList().Value()->SetWeaponLevel(15, 1);
    ServicesStart();
    auto left = UserData::AdsGunRequirementLeft().Value();
    EXPECT_EQ(left->dictGunAdsRequired, (std::map<int, int>{{17, 0}})); // 15 is owned already

    Tolvane::Tracking::TrackingDataCollector::ResetForTests();
    engine::GameObject::Create("Tracking").AddComponent<Tolvane::Tracking::ResourceDataProvider>();
    using Tolvane::Tracking::TrackingDataCollector;
    // std::get throws if the value is not held as a 64-bit integer, so this also checks the type
    // offered to analytics. The test compares two readings and so does not depend on the starting
    // balance.
    auto gold = [] { return std::get<std::int64_t>(TrackingDataCollector::GetValue("ResourceValue").data); };
    std::int64_t before = gold();
    resources->IncreaseGold(100, ResourceChangeSource::WinBattle);
    EXPECT_EQ(gold() - before, 100);
    EXPECT_EQ(std::get<std::string>(TrackingDataCollector::GetValue("ResourceId").data), "GHCC00010000");
}
