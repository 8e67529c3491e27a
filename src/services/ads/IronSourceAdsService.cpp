/*
 * Connects the facade to the ad network by forwarding each show or hide request to the part that
 * owns that ad format. OnStart registers the adapter and builds the three parts over one shared
 * count storage; from then on availability and streams come straight from those parts. The
 * forwarding methods dereference the parts without a check, so Init has to run before any of them
 * is called.
 */
#include "services/ads/IronSourceAdsService.h"

#include "data/texts/Localization.h"
#include "framework/context/SystemProperties.h"
#include "sdk/ads/AdWidgets.h"
#include "sdk/ads/IAdsSdk.h"
#include "services/ads/AdsCap.h"
#include "services/ads/AdsDataStorage.h"
#include "services/ads/AdsSystem.h"
#include "services/ads/IronSourceBanner.h"
#include "services/ads/IronSourceInterstitial.h"
#include "services/ads/IronSourceRewardedVideo.h"

namespace Tolvane::Ads {

IronSourceAdsService::IronSourceAdsService() = default;
IronSourceAdsService::~IronSourceAdsService() = default;

void IronSourceAdsService::OnStart() {
    AdsSystem::SetServiceProvider(this);
    Init(AdsSystem::DataStorage());
    // The house ads speak the player's language; a banner that is up when it changes words itself again.
    languageHook_ = Ultility::Localization::Localization::Instance().OnChangeLocalization.Connect(
        [] { sdk::ads::WordsChanged().Emit(); });
}

void IronSourceAdsService::OnDestroyed() {
    // A later registration may have replaced this adapter, and clearing the slot then would drop
    // the newer one.
    if (AdsSystem::ServiceProvider() == this) {
        AdsSystem::SetServiceProvider(nullptr);
    }
    if (languageHook_ != 0) {
        Ultility::Localization::Localization::Instance().OnChangeLocalization.Disconnect(languageHook_);
    }
}

void IronSourceAdsService::OnApplicationPause(bool paused) {
    sdk::IAdsSdk::Current().OnApplicationPause(paused);
}

void IronSourceAdsService::Init(AdsDataStorage& storage) {
    dataStorage = &storage;
    // The network starts before the parts are built, because their constructors call into it: the
    // interstitial part requests its first ad there.
    InitIronSourceSDK();
    rewardedVideoAds = std::make_unique<IronSourceRewardedVideo>(storage);
    interstitialAds = std::make_unique<IronSourceInterstitial>(storage);
    bannerAds = std::make_unique<IronSourceBanner>(storage);
}

void IronSourceAdsService::InitIronSourceSDK() {
    auto& ads = sdk::IAdsSdk::Current();
    std::string userId = SystemProperties::UserID().Value();
    // An empty user ID is handed over as no ID at all, not as an empty string.
    ads.SetUserId(userId.empty() ? std::nullopt : std::optional<std::string>(userId));
    ads.Init(ReadAppKey(), {"rewardedVideo", "interstitial", "banner"});
    ads.ShouldTrackNetworkState(true);
}

ContextProperty<bool>& IronSourceAdsService::IsRewardedVideoAvailable() {
    return rewardedVideoAds->IsRewardedVideoAvailable;
}

int IronSourceAdsService::RemainingVideoViews() const {
    // Not clamped: showing a video does not consult the cap, so with a cap of 5 and 6 rewards
    // counted this gives -1.
    return rewardedVideoAds->dailyWatchingCap - dataStorage->VideoWatchingCount();
}

ContextProperty<bool>& IronSourceAdsService::IsInterstitialsAvailable() {
    return interstitialAds->IsInterstitialAvailable;
}

engine::Observable<engine::Unit> IronSourceAdsService::ShowRewardedVideo(const std::string& ad_placement) {
    return rewardedVideoAds->ShowRewardedVideo(ad_placement);
}

engine::Observable<engine::Unit> IronSourceAdsService::ShowInterstitial(const std::string& ad_placement) {
    return interstitialAds->ShowInterstitial(ad_placement);
}

engine::Observable<engine::Unit> IronSourceAdsService::ShowBanner(bool topPos,
                                                                  const std::string& ad_placement) {
    return bannerAds->ShowBanner(topPos, ad_placement);
}

void IronSourceAdsService::HideBanner() {
    bannerAds->HideBanner();
}

} // namespace Tolvane::Ads
