#pragma once

#include <functional>
#include <string>

namespace Tolvane {

/// The ads facade.
class AdsSystem {
public:
    static AdsSystem* Instance();
    bool IsReady() const;
    /// Whether the provider can show a rewarded video now.
    bool IsRewardedVideoAvailable() const;
    void ShowBannerAds(bool topPos, const std::string& adPlacement);
    void HideBanner();
    /// `onShown` after the interstitial closed, `onError` with the message when it could not show.
    void ShowInterstitial(const std::string& placement, std::function<void()> onShown,
                          std::function<void(const std::string&)> onError);
};

} // namespace Tolvane
