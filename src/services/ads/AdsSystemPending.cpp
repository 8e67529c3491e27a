// Stands in for the ads facade until the services land: there is none, so nothing is offered or shown.
#include "services/ads/AdsSystem.h"

namespace Tolvane {

AdsSystem* AdsSystem::Instance() {
    return nullptr;
}
bool AdsSystem::IsReady() const {
    return false;
}
bool AdsSystem::IsRewardedVideoAvailable() const {
    return false;
}
void AdsSystem::ShowBannerAds(bool, const std::string&) {}
void AdsSystem::HideBanner() {}
void AdsSystem::ShowInterstitial(const std::string&, std::function<void()>,
                                 std::function<void(const std::string&)> onError) {
    if (onError) {
        onError("Interstitial is not ready");
    }
}

} // namespace Tolvane
