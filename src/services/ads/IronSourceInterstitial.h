#pragma once

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "framework/context/ContextProperty.h"

#include <cstdint>

namespace Tolvane::Ads {

class AdsDataStorage;

/// The interstitial part of the adapter: keeps one loaded, counts each shown.
class IronSourceInterstitial {
public:
    static constexpr const char* InterstitialAvailableKey = "IsInterstitialsAvailable";
    static constexpr const char* DailyInterstitialCapKey = "DailyInterstitialCap";

    explicit IronSourceInterstitial(AdsDataStorage& dataStorage);
    ~IronSourceInterstitial();
    IronSourceInterstitial(const IronSourceInterstitial&) = delete;
    IronSourceInterstitial& operator=(const IronSourceInterstitial&) = delete;

    ContextProperty<bool> IsInterstitialAvailable{InterstitialAvailableKey};
    int dailyShowCap = 0;

    bool IsCapExceeded() const;
    bool CheckInterstitialAvailable() const;
    void SetInterstitialAvailable(bool available);
    /// "Interstitial is not ready" at once when none is loaded; neither network nor cap is consulted.
    engine::Observable<engine::Unit> ShowInterstitial(const std::string& ad_placement);

private:
    AdsDataStorage& dataStorage;
    // The part's own handlers come first, so a request sees the count already raised.
    engine::Subject<engine::Unit> onShown;
    engine::Subject<engine::Unit> onClosed;
    std::uint64_t shownHook_ = 0;
    std::uint64_t closedHook_ = 0;
    std::uint64_t readyHook_ = 0;
};

} // namespace Tolvane::Ads
