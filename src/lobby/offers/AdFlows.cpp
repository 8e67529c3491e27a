/*
 * Wraps the ad provider's request streams so that lobby screens only pass in what should happen
 * next. A rewarded video ties the action to the reward, while an interstitial merely delays it,
 * and an unavailable one lets it run straight away. Quest events are forwarded to the quest
 * manager from here too.
 */
#include "lobby/offers/AdFlows.h"

#include "battlepass/QuestManager.h"
#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/profile/UserAdsData.h"
#include "engine/core/Log.h"
#include "framework/common/Util.h"
#include "services/ads/AdsSystem.h"
#include "services/ads/IAdsServiceProvider.h"
#include "services/tracking/TolProjectTrackingTemplates.h"
#include "ui/BattleUiManager.h"

#include <memory>

namespace Grimhollow::AdFlows {

namespace {

void ShowNoInternet() {
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowNoInternetNoti();
    }
}

} // namespace

void ShowRewardedVideo(const std::string& placement, std::function<void()> onReward,
                       std::function<void()> onError, std::function<void()> onClosed) {
    // The view is reported before the provider is looked up, so a request that fails is counted as
    // well.
    Tolvane::Tracking::TolProjectTrackingTemplates::TrackAdview(placement);
    auto* provider = Tolvane::Ads::AdsSystem::ServiceProvider();
    // One handler serves both the missing provider and a stream error, which keeps the notice
    // ahead of onError in either case.
    auto fail = [onError](const engine::StreamError&) {
        ShowNoInternet();
        if (onError) {
            onError();
        }
    };
    if (provider == nullptr) {
        fail({"Reward video is not ready"});
        return;
    }
    provider->ShowRewardedVideo(placement).Subscribe(
        [onReward, placement] {
            Tolvane::Tracking::TolProjectTrackingTemplates::TrackAdCompleted(placement);
            if (onReward) {
                onReward();
            }
        },
        fail,
        [onClosed] {
            if (onClosed) {
                onClosed();
            }
        });
}

void RunAfterPacedInterstitial(const std::string& placement, std::function<void()> action) {
    auto* resources = PlayerResourceManager::Instance();
    auto* provider = Tolvane::Ads::AdsSystem::ServiceProvider();
    // The pacing rule is asked only once both objects are known to exist, and the connection is
    // checked last.
    if (resources == nullptr || provider == nullptr ||
        !resources->CanPlayInterstitialAdsUsingWaitTime(placement) || !Tolvane::Util::IsInternetAvailable()) {
        action();
        return;
    }
    // A stream that closes without its signal still lets the action through, once.
    auto done = std::make_shared<bool>(false);
    // Each handler below gets its own copy of this lambda, so the flag lives behind a shared
    // pointer. After a signal followed by a close, the second call finds it set and does nothing.
    auto once = [done, action] {
        if (!*done) {
            *done = true;
            action();
        }
    };
    provider->ShowInterstitial(placement).Subscribe(
        [once] {
            // The view is recorded before the action runs, so the action already sees the updated
            // ad state.
            if (auto ads = UserData::AdsData().Value()) {
                ads->WatchInterstitialAds();
            }
            if (auto* manager = PlayerResourceManager::Instance()) {
                manager->IsWatchingInterstitialAds(true);
            }
            once();
        },
        [once, placement](const engine::StreamError& error) {
            once();
            engine::Log::Error("{} interstitial ads has error! {}", placement, error.message);
        },
        once);
}

// Without a quest manager the event is dropped. Events that concern no gun leave both numbers at
// 0.
void QuestEvent(const std::string& key, int gunId, int upgradeLevel) {
    if (auto* quests = QuestManager::Instance()) {
        QuestDataTransfer data;
        data.gunId = gunId;
        data.upgradeLevel = upgradeLevel;
        quests->InvokeEventTrigger(key, data);
    }
}

} // namespace Grimhollow::AdFlows
