#pragma once

#include <functional>
#include <string>

namespace Grimhollow {

/// The two advertisement flows every lobby screen shares, written once.
namespace AdFlows {

/// Reports the view and asks the ad adapter for a rewarded video; the reward reports its completion.
/// `onReward` runs on the reward; a failure, or no adapter at all, shows the no-internet notice and then runs
/// `onError`; `onClosed` runs when the request completes.
void ShowRewardedVideo(const std::string& placement, std::function<void()> onReward,
                       std::function<void()> onError = {}, std::function<void()> onClosed = {});

/// Runs `action` after an interstitial when the pacing rule allows `placement` and the device is online,
/// otherwise at once. The action is never lost to the advertisement: an error runs it too, then logs.
void RunAfterPacedInterstitial(const std::string& placement, std::function<void()> action);

/// Tells the quests of an event: "WatchAds" after a rewarded video, the upgrade events after an upgrade.
void QuestEvent(const std::string& key, int gunId = 0, int upgradeLevel = 0);

} // namespace AdFlows

} // namespace Grimhollow
