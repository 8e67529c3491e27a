/*
 * Gives tests a world where a video or interstitial request waits for the test's answer. The
 * fixture sets up UiWorld, registers the screens and installs its own adapter; a request stores
 * its observer there, and Reward or Fail ends it.
 */
#pragma once

#include "UiWorld.h"

#include "content/ui/FeedbackPrefabs.h"
#include "engine/reactive/Observer.h"
#include "services/ads/AdsSystem.h"
#include "services/ads/IAdsServiceProvider.h"

#include <optional>

/// An ad adapter whose videos stay open until the test answers them.
class HeldAds : public Tolvane::Ads::IAdsServiceProvider {
public:
    int requests = 0;
    // Holds one observer: a second request replaces the first. Reward and Fail need it filled.
    std::optional<engine::Observer<engine::Unit>> open;

    // Videos and interstitials share this property, so a change to one shows in both.
    Tolvane::ContextProperty<bool>& IsRewardedVideoAvailable() override { return available_; }
    int RemainingVideoViews() const override { return 10; }
    Tolvane::ContextProperty<bool>& IsInterstitialsAvailable() override { return available_; }
    engine::Observable<engine::Unit> ShowRewardedVideo(const std::string&) override {
        return engine::Observable<engine::Unit>::Create([this](engine::Observer<engine::Unit> observer) {
            ++requests;
            open = std::move(observer);
            return engine::Disposable();
        });
    }
    engine::Observable<engine::Unit> ShowInterstitial(const std::string& placement) override {
        return ShowRewardedVideo(placement);
    }
    engine::Observable<engine::Unit> ShowBanner(bool, const std::string&) override {
        return engine::Observable<engine::Unit>::Create(
            [](engine::Observer<engine::Unit>) { return engine::Disposable(); });
    }
    void HideBanner() override {}

    void Reward() {
        // Moved out and cleared before the callbacks, so a callback that requests another video
        // can store its observer here.
        auto observer = std::move(*open);
        open.reset();
        observer.OnNext(engine::Unit{});
        observer.OnCompleted();
    }
    void Fail() {
        auto observer = std::move(*open);
        open.reset();
        // Ends with an error and no OnNext, so the subscriber gets no reward.
        observer.OnError(engine::StreamError{"no fill"});
    }

private:
    Tolvane::ContextProperty<bool> available_{"HeldAdsAvailable"};
};

/// The interface world with the battle screens registered and the held ad adapter in place.
class FeedbackWorld : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        content::ui::RegisterFeedbackPrefabs();
        Tolvane::Ads::AdsSystem::SetServiceProvider(&ads);
    }
    void TearDown() override {
        // The adapter is a member of this fixture, so its pointer is withdrawn before the fixture
        // is destroyed.
        Tolvane::Ads::AdsSystem::SetServiceProvider(nullptr);
        UiWorld::TearDown();
    }
    HeldAds ads;
};
