/*
 * Stands in for an ad service by answering requests from a script instead of playing anything. A
 * rewarded request is counted and ends as the chosen outcome says, while interstitials and banners
 * succeed whatever that outcome is.
 */
#pragma once

#include "engine/reactive/Observable.h"
#include "framework/context/ContextProperty.h"
#include "services/ads/IAdsServiceProvider.h"

#include <string>

/// An ad adapter whose videos end as the test says: rewarded, failed, or not answered yet.
class ScriptedAds : public Tolvane::Ads::IAdsServiceProvider {
public:
    enum class Outcome { Reward, Fail };
    // Read when a rewarded video is requested, so set it beforehand; a later change does not alter
    // an observable already returned.
    Outcome outcome = Outcome::Reward;
    int rewardedRequests = 0;

    Tolvane::ContextProperty<bool>& IsRewardedVideoAvailable() override { return videoAvailable_; }
    int RemainingVideoViews() const override { return 10; }
    Tolvane::ContextProperty<bool>& IsInterstitialsAvailable() override { return interstitialAvailable_; }
    engine::Observable<engine::Unit> ShowRewardedVideo(const std::string&) override {
        // Counts calls, whether they end in a reward or a failure.
        ++rewardedRequests;
        return Answer(outcome);
    }
    engine::Observable<engine::Unit> ShowInterstitial(const std::string&) override {
        return Answer(Outcome::Reward);
    }
    engine::Observable<engine::Unit> ShowBanner(bool, const std::string&) override {
        return Answer(Outcome::Reward);
    }
    void HideBanner() override {}

private:
    // Answers the observer inside the subscription callback, without waiting for a frame. Success
    // sends one value and then completion; failure sends only the error.
    static engine::Observable<engine::Unit> Answer(Outcome outcome) {
        return engine::Observable<engine::Unit>::Create([outcome](engine::Observer<engine::Unit> observer) {
            if (outcome == Outcome::Reward) {
                observer.OnNext({});
                observer.OnCompleted();
            } else {
                observer.OnError({"Reward video is not ready"});
            }
            return engine::Disposable();
        });
    }
    Tolvane::ContextProperty<bool> videoAvailable_{"IsRewardedVideoAvailable"};
    Tolvane::ContextProperty<bool> interstitialAvailable_{"IsInterstitialsAvailable"};
};
