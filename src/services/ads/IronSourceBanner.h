#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Tolvane::Ads {

class AdsDataStorage;

/// The banner part of the adapter: one banner at the top or the bottom, loaded on demand, kept while
/// the position and placement stay, reloaded when they change, and loaded again whenever a load has
/// neither succeeded nor failed within the time-out.
class IronSourceBanner {
public:
    explicit IronSourceBanner(AdsDataStorage& dataStorage);
    ~IronSourceBanner();
    IronSourceBanner(const IronSourceBanner&) = delete;
    IronSourceBanner& operator=(const IronSourceBanner&) = delete;

    /// Real seconds a load may take before it is destroyed and started again. Shorter recovers sooner
    /// from a hung network and gives slow ones less chance.
    static constexpr float LoadTimeoutSeconds = 15;
    /// Real seconds between a load that ended with a stale wish and the load of the latest one.
    static constexpr float ReloadDelaySeconds = 0.1f;

    /// "Internet not available" at once without reachability; a failed load's description later.
    engine::Observable<engine::Unit> ShowBanner(bool topPos, const std::string& ad_placement);
    /// Hides a loaded banner; a load under way ends hidden.
    void HideBanner();

    bool isLoaded = false;
    bool isLoading = false;
    std::string placement;
    bool placeOnTop = false;
    std::string placementUpdated;
    bool placeOnTopUpdated = false;
    bool willShowAfterLoad = false;

private:
    void LoadBanner(bool topPos, const std::string& ad_placement, std::function<void()> onCompleted,
                    std::function<void(const std::string&)> onError);
    void OnBannerAdLoaded();
    void OnBannerAdLoadFailed(const std::string& description);
    void AddListeners();
    void RemoveListeners();
    void StartTimeout();

    /// The newest show request's wait for a presented screen, shared with the requests' handles.
    struct Waiting {
        std::uint64_t request = 0; ///< counts the requests; a handle ends the wait only while it is its own
        std::function<void()> complete;
    };

    AdsDataStorage& dataStorage;
    std::function<void()> onLoadCompleted;
    std::function<void(const std::string&)> onLoadError;
    engine::Disposable timeout_;
    engine::Disposable delay_;
    std::uint64_t loadedHook_ = 0;
    std::uint64_t failedHook_ = 0;
    std::shared_ptr<Waiting> waiting_;
    std::uint64_t presentedHook_ = 0;
};

} // namespace Tolvane::Ads
