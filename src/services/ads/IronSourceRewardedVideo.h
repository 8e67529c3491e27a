#pragma once

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "framework/context/ContextProperty.h"

#include <cstdint>

namespace Tolvane::Ads {

class AdsDataStorage;

/// The rewarded-video part of the adapter: availability under the daily cap, counting rewards.
class IronSourceRewardedVideo {
public:
    static constexpr const char* VideoAvailableKey = "IsRewardedVideoAvailable";
    static constexpr const char* DailyVideoCapKey = "DailyVideoCap";

    explicit IronSourceRewardedVideo(AdsDataStorage& dataStorage);
    ~IronSourceRewardedVideo();
    IronSourceRewardedVideo(const IronSourceRewardedVideo&) = delete;
    IronSourceRewardedVideo& operator=(const IronSourceRewardedVideo&) = delete;

    ContextProperty<bool> IsRewardedVideoAvailable{VideoAvailableKey};
    int dailyWatchingCap = 0;

    bool IsCapExceeded() const;
    bool CheckRewardedVideoAvailable() const;
    void SetRewardedVideoAvailable(bool available);
    /// Errors at once: "Internet not available" without reachability, "Reward video is not ready" with
    /// no video loaded. The cap is not consulted.
    engine::Observable<engine::Unit> ShowRewardedVideo(const std::string& ad_placement);

private:
    void RewardedVideoAdRewardedEventHandler();

    AdsDataStorage& dataStorage;
    engine::Subject<engine::Unit> onRewarded;
    engine::Subject<engine::Unit> onClosed;
    std::uint64_t rewardedHook_ = 0;
    std::uint64_t availabilityHook_ = 0;
    std::uint64_t closedHook_ = 0;
};

} // namespace Tolvane::Ads
