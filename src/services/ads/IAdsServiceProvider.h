#pragma once

#include "engine/reactive/Observable.h"
#include "framework/context/ContextProperty.h"

#include <string>

namespace Tolvane::Ads {

/// The one ad-network adapter. Each show operation returns a cold stream: a subscription makes the
/// request; the reward (or the show) is its next signal, the close its completion, a failure its error.
class IAdsServiceProvider {
public:
    virtual ~IAdsServiceProvider() = default;
    /// Published under "IsRewardedVideoAvailable".
    virtual ContextProperty<bool>& IsRewardedVideoAvailable() = 0;
    /// Rewarded videos left under today's cap; below 0 once past it.
    virtual int RemainingVideoViews() const = 0;
    /// Published under "IsInterstitialsAvailable".
    virtual ContextProperty<bool>& IsInterstitialsAvailable() = 0;
    virtual engine::Observable<engine::Unit> ShowRewardedVideo(const std::string& ad_placement) = 0;
    virtual engine::Observable<engine::Unit> ShowInterstitial(const std::string& ad_placement) = 0;
    virtual engine::Observable<engine::Unit> ShowBanner(bool topPos, const std::string& ad_placement) = 0;
    virtual void HideBanner() = 0;
};

} // namespace Tolvane::Ads
