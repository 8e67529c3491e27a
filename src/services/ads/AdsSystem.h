#pragma once

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Observable.h"
#include "framework/context/ContextProperty.h"
#include "framework/systems/ISystem.h"
#include "services/ads/AdsConfig.h"

namespace Tolvane::Ads {

class AdsDataStorage;
class IAdsServiceProvider;

/// The ads facade: the slot of the one ad adapter, today's counts and their roll-over at the local
/// date's change (checked at set-up and every minute of game time). The daily caps only switch the
/// published availability off; no request is ever refused for them.
class AdsSystem : public ISystem {
public:
    AdsSystem();
    ~AdsSystem() override;
    static AdsSystem* Instance();

    /// The registered adapter; null until one registers. A later registration replaces it.
    static IAdsServiceProvider* ServiceProvider();
    static void SetServiceProvider(IAdsServiceProvider* provider);
    /// Today's counts, loaded the first time they are asked for.
    static AdsDataStorage& DataStorage();

    void Setup() override;
    /// Set up, and an adapter has registered.
    bool IsReady() const override;

    /// These three need a registered adapter: test IsReady first.
    bool IsRewardedVideoAvailable() const;
    int RemainingVideoViews() const;
    bool IsInterstitialsAvailable() const;

    /// Without a ready facade, a stream that completes at once with no signal.
    engine::Observable<engine::Unit> ShowRewardedVideo();
    engine::Observable<engine::Unit> ShowInterstitial();
    /// The adapter always receives an empty placement.
    engine::Observable<engine::Unit> ShowBannerAds(bool topPos, const std::string& ad_placement);
    void HideBanner();

    /// Zeroes the counts when today differs from the saved date, either way.
    void UpdateLastDate();

    /// Forgets the adapter and reloads the counts (tests only).
    static void ResetForTests();

private:
    ContextProperty<AdsConfig> adsConfig;
    engine::CompositeDisposable disposables;
    bool isInitialized = false;
};

} // namespace Tolvane::Ads
