/*
 * Counts the network's rewards against the daily cap and relays rewards and closes to whoever is
 * watching a request's stream. Three network hooks, held from construction to destruction, feed
 * two subjects and the published availability; a request only subscribes to the subjects and
 * starts the video. A video closed without a reward therefore completes its stream with no signal
 * before.
 */
#include "services/ads/IronSourceRewardedVideo.h"

#include "engine/platform/Reachability.h"
#include "sdk/ads/IAdsSdk.h"
#include "services/ads/AdsCap.h"
#include "services/ads/AdsDataStorage.h"

namespace Tolvane::Ads {

IronSourceRewardedVideo::IronSourceRewardedVideo(AdsDataStorage& storage) : dataStorage(storage) {
    auto& ads = sdk::IAdsSdk::Current();
    rewardedHook_ = ads.rewardedVideoRewarded.Connect([this] { RewardedVideoAdRewardedEventHandler(); });
    availabilityHook_ =
        ads.rewardedVideoAvailabilityChanged.Connect([this](bool v) { SetRewardedVideoAvailable(v); });
    closedHook_ = ads.rewardedVideoClosed.Connect([this] { onClosed.OnNext(engine::Unit{}); });
    // The cap has to be read before the check: dailyWatchingCap starts at 0, which a count of 0
    // already reaches.
    dailyWatchingCap = ReadDailyCap(DailyVideoCapKey);
    IsRewardedVideoAvailable.SetValue(CheckRewardedVideoAvailable());
}

IronSourceRewardedVideo::~IronSourceRewardedVideo() {
    auto& ads = sdk::IAdsSdk::Current();
    ads.rewardedVideoRewarded.Disconnect(rewardedHook_);
    ads.rewardedVideoAvailabilityChanged.Disconnect(availabilityHook_);
    ads.rewardedVideoClosed.Disconnect(closedHook_);
}

bool IronSourceRewardedVideo::IsCapExceeded() const {
    return dataStorage.VideoWatchingCount() >= dailyWatchingCap;
}

bool IronSourceRewardedVideo::CheckRewardedVideoAvailable() const {
    return !IsCapExceeded() && engine::Reachability::IsInternetAvailable() &&
           sdk::IAdsSdk::Current().IsRewardedVideoAvailable();
}

// Takes the network's word from the signal instead of asking it again, but still applies the cap
// and the reachability test, so a true may be published as false.
void IronSourceRewardedVideo::SetRewardedVideoAvailable(bool available) {
    IsRewardedVideoAvailable.SetValue(available && !IsCapExceeded() &&
                                      engine::Reachability::IsInternetAvailable());
}

void IronSourceRewardedVideo::RewardedVideoAdRewardedEventHandler() {
    // Counted before the check, so the reward that reaches the cap switches availability off: with
    // a cap of 5 and a count of 4, the count becomes 5 and false is published before the request
    // hears of its reward.
    dataStorage.SetVideoWatchingCount(dataStorage.VideoWatchingCount() + 1);
    IsRewardedVideoAvailable.SetValue(CheckRewardedVideoAvailable());
    onRewarded.OnNext(engine::Unit{});
}

engine::Observable<engine::Unit> IronSourceRewardedVideo::ShowRewardedVideo(const std::string& ad_placement) {
    return engine::Observable<engine::Unit>::Create([this,
                                                     ad_placement](engine::Observer<engine::Unit> observer) {
        if (!engine::Reachability::IsInternetAvailable()) {
            observer.OnError({"Internet not available"});
            return engine::Disposable();
        }
        auto& ads = sdk::IAdsSdk::Current();
        if (!ads.IsRewardedVideoAvailable()) {
            observer.OnError({"Reward video is not ready"});
            return engine::Disposable();
        }
        auto rewards = onRewarded.Subscribe([observer](const engine::Unit& unit) { observer.OnNext(unit); });
        auto close = onClosed.Subscribe([observer](const engine::Unit&) { observer.OnCompleted(); });
        ads.ShowRewardedVideo(ad_placement);
        // Detaches this request from both subjects; the video itself is not stopped.
        return engine::Disposable::Create([rewards, close] {
            rewards.Dispose();
            close.Dispose();
        });
    });
}

} // namespace Tolvane::Ads
