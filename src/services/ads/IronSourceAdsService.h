/*
 * Joins the scene component's lifecycle callbacks to the provider interface: the start callback
 * builds three format parts, and the interface methods delegate to them.
 */
#pragma once

#include "engine/scene/Component.h"
#include "services/ads/IAdsServiceProvider.h"

#include <cstdint>
#include <memory>

namespace Tolvane::Ads {

class AdsDataStorage;
class IronSourceRewardedVideo;
class IronSourceInterstitial;
class IronSourceBanner;

/// The ad-network adapter: registers itself with the facade on its first frame and starts the network.
class IronSourceAdsService : public engine::Component, public IAdsServiceProvider {
public:
    IronSourceAdsService();
    // Defined in the source file, where the parts are complete types; a unique_ptr cannot delete a
    // type that is only forward-declared.
    ~IronSourceAdsService() override;

    void Init(AdsDataStorage& dataStorage);

    ContextProperty<bool>& IsRewardedVideoAvailable() override;
    int RemainingVideoViews() const override;
    ContextProperty<bool>& IsInterstitialsAvailable() override;
    engine::Observable<engine::Unit> ShowRewardedVideo(const std::string& ad_placement) override;
    engine::Observable<engine::Unit> ShowInterstitial(const std::string& ad_placement) override;
    engine::Observable<engine::Unit> ShowBanner(bool topPos, const std::string& ad_placement) override;
    void HideBanner() override;

protected:
    void OnStart() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;

private:
    void InitIronSourceSDK();

    // Borrowed from the caller of Init, so the storage has to outlive the adapter and its parts.
    AdsDataStorage* dataStorage = nullptr;
    std::unique_ptr<IronSourceRewardedVideo> rewardedVideoAds;
    std::unique_ptr<IronSourceInterstitial> interstitialAds;
    std::unique_ptr<IronSourceBanner> bannerAds;
    // Zero until OnStart connects the hook, which OnDestroyed takes as nothing to disconnect.
    std::uint64_t languageHook_ = 0;
};

} // namespace Tolvane::Ads
