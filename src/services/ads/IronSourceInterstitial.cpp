/*
 * Translates the network's shown, closed and ready signals into a daily count, a published
 * availability and the streams of the requests. The hooks live as long as the object, while a
 * request subscribes to the two subjects until its handle is disposed, so a signal reaches all the
 * requests still subscribed.
 */
#include "services/ads/IronSourceInterstitial.h"

#include "sdk/ads/IAdsSdk.h"
#include "services/ads/AdsCap.h"
#include "services/ads/AdsDataStorage.h"

namespace Tolvane::Ads {

IronSourceInterstitial::IronSourceInterstitial(AdsDataStorage& storage) : dataStorage(storage) {
    auto& ads = sdk::IAdsSdk::Current();
    shownHook_ = ads.interstitialShown.Connect([this] {
        // The count goes up first because the availability check reads it; requests hear of the
        // show last.
        dataStorage.SetInterstitialShowCount(dataStorage.InterstitialShowCount() + 1);
        IsInterstitialAvailable.SetValue(CheckInterstitialAvailable());
        onShown.OnNext(engine::Unit{});
    });
    closedHook_ = ads.interstitialClosed.Connect([this] {
        sdk::IAdsSdk::Current().LoadInterstitial();
        onClosed.OnNext(engine::Unit{});
    });
    readyHook_ = ads.interstitialReady.Connect([this] { SetInterstitialAvailable(true); });
    ads.LoadInterstitial();
    dailyShowCap = ReadDailyCap(DailyInterstitialCapKey);
    // Worked out after the cap is read: until then dailyShowCap is 0, and a ready signal raised
    // during the load call is judged against that.
    IsInterstitialAvailable.SetValue(CheckInterstitialAvailable());
}

IronSourceInterstitial::~IronSourceInterstitial() {
    auto& ads = sdk::IAdsSdk::Current();
    ads.interstitialShown.Disconnect(shownHook_);
    ads.interstitialClosed.Disconnect(closedHook_);
    ads.interstitialReady.Disconnect(readyHook_);
}

bool IronSourceInterstitial::IsCapExceeded() const {
    // With a cap of 3, counts 0 to 2 pass, and the third show, which raises the count to 3,
    // reaches it.
    return dataStorage.InterstitialShowCount() >= dailyShowCap;
}

bool IronSourceInterstitial::CheckInterstitialAvailable() const {
    return !IsCapExceeded() && sdk::IAdsSdk::Current().IsInterstitialReady();
}

void IronSourceInterstitial::SetInterstitialAvailable(bool available) {
    IsInterstitialAvailable.SetValue(available && !IsCapExceeded());
}

engine::Observable<engine::Unit> IronSourceInterstitial::ShowInterstitial(const std::string& ad_placement) {
    return engine::Observable<engine::Unit>::Create(
        [this, ad_placement](engine::Observer<engine::Unit> observer) {
            auto& ads = sdk::IAdsSdk::Current();
            if (!ads.IsInterstitialReady()) {
                observer.OnError({"Interstitial is not ready"});
                return engine::Disposable();
            }
            // Subscribed before the show starts, so signals raised inside that call are not
            // missed.
            auto shown = onShown.Subscribe([observer](const engine::Unit& unit) { observer.OnNext(unit); });
            auto close = onClosed.Subscribe([observer](const engine::Unit&) { observer.OnCompleted(); });
            ads.ShowInterstitial(ad_placement);
            return engine::Disposable::Create([shown, close] {
                shown.Dispose();
                close.Dispose();
            });
        });
}

} // namespace Tolvane::Ads
