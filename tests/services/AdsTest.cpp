/*
 * Drives the ads facade and its adapter against the house ad SDK and checks what callers see: the
 * stream events of a request, the daily counts and the banner loads. An AdsWorld installs the SDK,
 * publishes the caps, sets up the facade and adds the adapter, in that order. StepFrames runs the
 * game's frames, while WatchToTheEnd moves a full-screen ad along by StepHeld. Tests that build
 * worlds in a loop reset the engine world and the facade after each round.
 */
#include "engine/platform/Reachability.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "sdk/ads/HouseAdsSdk.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/AdsDataStorage.h"
#include "services/ads/AdsSystem.h"
#include "services/ads/IAdsServiceProvider.h"
#include "services/ads/IronSourceAdsService.h"
#include "support/ServiceWorld.h"

#include <gtest/gtest.h>

using namespace Tolvane;
using namespace Tolvane::Ads;
using Outcome = sdk::HouseAdsSdk::VideoOutcome;

namespace {

/// The house ads, counting banner loads.
struct CountingAds : sdk::HouseAdsSdk {
    int bannerLoads = 0;
    void LoadBanner(sdk::BannerPosition position, const std::string& name) override {
        ++bannerLoads;
        // The load still goes on to the house ads, so counting does not change what a banner does.
        HouseAdsSdk::LoadBanner(position, name);
    }
};

struct AdsWorld {
    // Not owned: Install takes the SDK over, and the tests use this pointer to set outcomes and
    // read counts.
    CountingAds* house = nullptr;
    AdsSystem facade;
    // Kept from one ad to the next, so the time given to StepHeld never runs backwards.
    double realNow = 0;

    explicit AdsWorld(const char* videoCap = "5") {
        auto ads = std::make_unique<CountingAds>();
        house = ads.get();
        sdk::IAdsSdk::Install(std::move(ads));
        PublishTable<AdsConfig>({{"DailyVideoCap", videoCap}, {"DailyInterstitialCap", "5"}});
        facade.Setup();
        engine::GameObject::Create("Ads").AddComponent<IronSourceAdsService>();
        // Gives the new component frames in which to register itself; Provider() dereferences the
        // registered pointer without a test.
        StepFrames(3);
    }
    IAdsServiceProvider& Provider() { return *AdsSystem::ServiceProvider(); }
    /// Steps the ad in place of the game's frames, as the host does, until it lets go of the screen.
    void WatchToTheEnd() {
        // At most 1000 steps of 0.1 s, about 100 s, so an ad that never lets go ends the loop
        // instead of hanging the test.
        for (int i = 0; i < 1000 && house->HoldsScreen(); ++i) {
            house->StepHeld(realNow += 0.1);
        }
    }
};

/// What a request's stream delivered, in order.
std::vector<std::string> Watch(AdsWorld& world, engine::Observable<engine::Unit> request) {
    std::vector<std::string> seen;
    auto subscription = request.Subscribe([&] { seen.push_back("next"); },
                                          [&](const engine::StreamError& e) { seen.push_back(e.message); },
                                          [&] { seen.push_back("done"); });
    world.WatchToTheEnd();
    return seen;
}

} // namespace

// Plays one request per outcome, each in a fresh world. Only the rewarded case signals next and
// raises the count; a skipped video just completes, and a failure ends with its message and no
// done after it.
TEST(RewardedVideo, EndsInItsRewardThenItsCloseOrJustItsCloseOrAnErrorAtOnce) {
    struct Case {
        Outcome outcome;
        bool online;
        std::vector<std::string> seen;
        int counted;
    };
    const Case cases[] = {{Outcome::Reward, true, {"next", "done"}, 1},
                          {Outcome::Skip, true, {"done"}, 0},
                          {Outcome::NoFill, true, {"Reward video is not ready"}, 0},
                          {Outcome::Reward, false, {"Internet not available"}, 0}};
    for (const Case& c : cases) {
        AdsWorld world;
        world.house->SetVideoOutcome(c.outcome);
        engine::Reachability::SetOnline(c.online);
        StepFrames(2);
        // The count is compared as a difference, so that views stored by earlier cases do not
        // matter.
        int before = AdsSystem::DataStorage().VideoWatchingCount();
        EXPECT_EQ(Watch(world, world.Provider().ShowRewardedVideo("FREE_GOLD")), c.seen);
        EXPECT_EQ(AdsSystem::DataStorage().VideoWatchingCount() - before, c.counted);
        engine::World::Reset();
        AdsSystem::ResetForTests();
    }
}

TEST(RewardedVideo, AFullScreenAdHoldsTheGameUntilItsRewardAndCloseAreDelivered) {
    AdsWorld world;
    std::vector<std::string> seen;
    auto subscription = world.Provider().ShowRewardedVideo("").Subscribe(
        [&] { seen.push_back("reward"); }, {}, [&] { seen.push_back("close"); });
    EXPECT_TRUE(seen.empty()) << "nothing arrives inside the call";
    EXPECT_TRUE(world.house->HoldsScreen());
    // One second is stepped by hand to show that neither event comes before the video has run.
    // WatchToTheEnd then carries on from the same realNow.
    world.house->StepHeld(world.realNow += 1);
    EXPECT_TRUE(seen.empty()) << "a video of " << world.house->videoSeconds << " s ended after 1 s";
    world.WatchToTheEnd();
    EXPECT_EQ(seen, (std::vector<std::string>{"reward", "close"}));
}

// With a cap of 1 the first video uses up the allowance: availability turns false, yet a second
// request still plays and rewards. A caller that wants to honour the cap has to look at
// availability itself.
TEST(RewardedVideo, TheCapSwitchesAvailabilityOffButBlocksNoRequest) {
    AdsWorld world("1");
    EXPECT_TRUE(world.Provider().IsRewardedVideoAvailable().Value());
    EXPECT_EQ(Watch(world, world.Provider().ShowRewardedVideo("")),
              (std::vector<std::string>{"next", "done"}));
    StepFrames(2);
    EXPECT_FALSE(world.Provider().IsRewardedVideoAvailable().Value());
    EXPECT_EQ(Watch(world, world.Provider().ShowRewardedVideo("")),
              (std::vector<std::string>{"next", "done"}));
    EXPECT_EQ(world.Provider().RemainingVideoViews(), -1);
}

TEST(Interstitial, AnAcceptedOneSignalsShownThenClosedAndCountsOnce) {
    AdsWorld world;
    ASSERT_TRUE(world.Provider().IsInterstitialsAvailable().Value());
    EXPECT_EQ(Watch(world, world.Provider().ShowInterstitial("BATTLE_START")),
              (std::vector<std::string>{"next", "done"}));
    EXPECT_EQ(AdsSystem::DataStorage().InterstitialShowCount(), 1);
    // Watch steps only the ad and no game frames, so this request comes before another
    // interstitial could load and is refused.
    EXPECT_EQ(Watch(world, world.Provider().ShowInterstitial("BATTLE_START")),
              (std::vector<std::string>{"Interstitial is not ready"}))
        << "the next one loads on a later frame";
    StepFrames(2);
    EXPECT_TRUE(world.Provider().IsInterstitialsAvailable().Value());
}

// Puts the profile's own record under AdsData, lets the facade count two videos, then reopens the
// same save after a reset. The inner block ends the first world before the store is closed.
TEST(AdsCounts, TheVideoCountAndTheProfilesAdRecordBothSurviveARestart) {
    TempFolder folder;
    const std::string save = (folder.path / "save.db").string();
    const std::string profileAds = R"({"UserType":1,"AdsGoldRemain":2,"AdsDiamondRemain":3})";
    auto& store = engine::KeyValueStore::Shared();
    store.Open(save);
    store.Set("AdsData", profileAds);
    {
        AdsWorld world;
        Watch(world, world.Provider().ShowRewardedVideo(""));
        Watch(world, world.Provider().ShowRewardedVideo(""));
    }
    store.Close();
    engine::World::Reset();
    AdsSystem::ResetForTests();

    store.Open(save);
    // This facade gets no adapter and plays no video, so the count of 2 has to come from the save.
    AdsSystem restarted;
    restarted.Setup();
    EXPECT_EQ(AdsSystem::DataStorage().VideoWatchingCount(), 2) << "same day, same count";
    EXPECT_EQ(store.Get("AdsData"), profileAds) << "the facade wrote over the profile's record";
}

// The stored date is text instead of a number. Setup must get past that with a count of 0 and a
// date that is not 0.
TEST(AdsCounts, AnUnreadableRecordCountsAsANewDay) {
    engine::KeyValueStore::Shared().Set("AdsDailyCounts", R"({"lastDate":"x"})");
    AdsSystem facade;
    facade.Setup();
    EXPECT_EQ(AdsSystem::DataStorage().VideoWatchingCount(), 0);
    EXPECT_NE(AdsSystem::DataStorage().LastDate(), 0);
}

// Frames of 0.5 s put the checks on both sides of the time-out: 28 make 14 s, with no reload yet;
// 4 more make 16 s, and the second load has gone out. Another 32 add 16 s, enough for the third,
// which is answered because silentBanner was cleared.
TEST(Banner, ASilentLoadIsStartedAgainEveryFifteenSeconds) {
    AdsWorld world;
    world.house->silentBanner = true;
    std::vector<std::string> seen;
    auto subscription =
        AdsSystem::Instance()
            ->ShowBannerAds(false, "BATTLE_START")
            .Subscribe([&] {}, [&](const engine::StreamError& e) { seen.push_back(e.message); });
    EXPECT_EQ(world.house->bannerLoads, 1);
    StepFrames(28, 0.5);
    EXPECT_EQ(world.house->bannerLoads, 1) << "reloaded before its time-out";
    StepFrames(4, 0.5);
    EXPECT_EQ(world.house->bannerLoads, 2);
    world.house->silentBanner = false;
    StepFrames(32, 0.5);
    EXPECT_EQ(world.house->bannerLoads, 3);
    EXPECT_TRUE(world.house->IsBannerVisible()) << "a load that answers shows the banner";
    // A time-out is retried quietly: the caller gets no error for it.
    EXPECT_TRUE(seen.empty());
}

// Covers two ways a request ends without a load. Before an adapter is registered the stream just
// completes; offline it fails inside the call, as no frame is stepped before the check.
TEST(Banner, WithoutANetworkARequestFailsAtOnceAndABeforeRegistrationOneCompletes) {
    AdsSystem early;
    early.Setup();
    bool completed = false;
    early.ShowBannerAds(true, "").Subscribe([] {}, {}, [&] { completed = true; });
    EXPECT_TRUE(completed) << "no adapter yet: an empty stream";
    AdsWorld world;
    engine::Reachability::SetOnline(false);
    std::string error;
    auto subscription = AdsSystem::Instance()->ShowBannerAds(true, "").Subscribe(
        [] {}, [&](const engine::StreamError& e) { error = e.message; });
    EXPECT_EQ(error, "Internet not available");
    EXPECT_EQ(world.house->bannerLoads, 0);
}

// Follows the handlers' lifetime through a shared pointer that both lambdas copy. Once the local
// copy is reset, only the handlers keep the int alive, so the weak pointer expires when the last
// of them is destroyed.
TEST(Banner, ARequestLetsGoOfItsHandlersOnceAnsweredReplacedOrHidden) {
    // These handlers capture nothing, so a second request cannot itself keep the tracked int
    // alive.
    auto request = [] {
        AdsSystem::Instance()->ShowBannerAds(true, "").Subscribe([] {}, [](const engine::StreamError&) {});
    };
    struct Case {
        const char* name;
        bool silent;
        std::function<void(AdsWorld&)> then;
    };
    const Case cases[] = {
        {"replaced once shown", false,
         [&](AdsWorld&) {
             StepFrames(3);
             request();
         }},
        {"replaced while loading", false,
         [&](AdsWorld&) {
             request();
             StepFrames(3);
         }},
        {"hidden", false,
         [](AdsWorld&) {
             StepFrames(3);
             AdsSystem::Instance()->HideBanner();
         }},
        {"its load failed", true, [](AdsWorld& world) { world.house->bannerLoadFailed.Emit("No fill"); }},
    };
    for (const Case& c : cases) {
        AdsWorld world;
        // In the failing case the SDK stays silent, so the emitted "No fill" is the answer the
        // request gets.
        world.house->silentBanner = c.silent;
        auto held = std::make_shared<int>(0);
        std::weak_ptr<int> handlers = held;
        // The handle is dropped at once, as every caller in the game does.
        AdsSystem::Instance()->ShowBannerAds(true, "").Subscribe([held] {},
                                                                 [held](const engine::StreamError&) {});
        held.reset();
        // Without this check, a request that let go too early would pass the later one for the
        // wrong reason.
        ASSERT_FALSE(handlers.expired()) << c.name << ": the request ended before it was answered";
        c.then(world);
        EXPECT_TRUE(handlers.expired()) << c.name;
        engine::World::Reset();
        AdsSystem::ResetForTests();
    }
}
