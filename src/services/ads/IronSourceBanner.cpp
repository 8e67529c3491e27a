/*
 * Turns each subscription made with internet access into one of three actions: display the loaded
 * banner, record a new wish for the load already under way, or start a load. A load ends in a
 * loaded or failed signal or in the time-out, which starts it over. The wanted state
 * (placementUpdated, placeOnTopUpdated, willShowAfterLoad) is kept apart from the state being
 * loaded, and position and placement are compared when the load succeeds. The stream gives no next
 * signal: it completes when the network reports a presented screen.
 */
#include "services/ads/IronSourceBanner.h"

#include "engine/platform/Reachability.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/reactive/Subject.h"
#include "sdk/ads/IAdsSdk.h"

#include <memory>

namespace Tolvane::Ads {

IronSourceBanner::IronSourceBanner(AdsDataStorage& storage)
    : dataStorage(storage), waiting_(std::make_shared<Waiting>()) {
    // One hook for the banner's whole life rather than one a request: a network may never report a
    // presented screen, and a hook a request would then stay attached for ever.
    presentedHook_ = sdk::IAdsSdk::Current().bannerScreenPresented.Connect([waiting = waiting_] {
        // Emptied before it runs, so a second presented screen does not complete the same request
        // again, and a request made from inside the callback keeps its own wait.
        auto complete = std::move(waiting->complete);
        waiting->complete = nullptr;
        if (complete) {
            complete();
        }
    });
}

IronSourceBanner::~IronSourceBanner() {
    RemoveListeners();
    sdk::IAdsSdk::Current().bannerScreenPresented.Disconnect(presentedHook_);
    delay_.Dispose();
}

engine::Observable<engine::Unit> IronSourceBanner::ShowBanner(bool topPos, const std::string& ad_placement) {
    return engine::Observable<engine::Unit>::Create(
        [this, topPos, ad_placement](engine::Observer<engine::Unit> observer) {
            if (!engine::Reachability::IsInternetAvailable()) {
                observer.OnError({"Internet not available"});
                return engine::Disposable();
            }
            // Read only when a load finishes, so the last show or hide made during the load
            // decides whether the banner appears.
            willShowAfterLoad = true;
            auto& ads = sdk::IAdsSdk::Current();
            // The observer lives on in the load's callbacks; this flag stops them once the caller has let go.
            auto live = std::make_shared<bool>(true);
            // Callers drop their handles, so only the newest request waits for a presented screen: a
            // new request or a hide lets go of the one before.
            std::uint64_t request = ++waiting_->request;
            waiting_->complete = [observer, live] {
                if (*live) {
                    observer.OnCompleted();
                }
            };
            if (topPos == placeOnTop && ad_placement == placement && isLoaded) {
                ads.DisplayBanner();
            } else if (isLoading) {
                // No second load starts here; OnBannerAdLoaded notices the difference and loads
                // again with these values.
                placementUpdated = ad_placement;
                placeOnTopUpdated = topPos;
            } else {
                LoadBanner(
                    topPos, ad_placement,
                    [this] {
                        if (willShowAfterLoad) {
                            sdk::IAdsSdk::Current().DisplayBanner();
                        } else {
                            sdk::IAdsSdk::Current().HideBanner();
                        }
                    },
                    [observer, live](const std::string& description) {
                        if (*live) {
                            observer.OnError({description});
                        }
                    });
            }
            return engine::Disposable::Create([live, request, weak = std::weak_ptr<Waiting>(waiting_)] {
                *live = false;
                // The handle may outlive the banner, hence the weak pointer. The number protects a
                // newer request: disposing request 1 after request 2 has started finds 2 stored
                // and leaves its wait alone.
                auto waiting = weak.lock();
                if (waiting && waiting->request == request) {
                    waiting->complete = nullptr;
                }
            });
        });
}

void IronSourceBanner::HideBanner() {
    waiting_->complete = nullptr;
    willShowAfterLoad = false;
    if (isLoaded) {
        sdk::IAdsSdk::Current().HideBanner();
    }
}

void IronSourceBanner::LoadBanner(bool topPos, const std::string& ad_placement,
                                  std::function<void()> onCompleted,
                                  std::function<void(const std::string&)> onError) {
    auto& ads = sdk::IAdsSdk::Current();
    if (isLoaded) {
        ads.DestroyBanner();
    }
    onLoadCompleted = std::move(onCompleted);
    onLoadError = std::move(onError);
    placement = placementUpdated = ad_placement;
    placeOnTop = placeOnTopUpdated = topPos;
    isLoaded = false;
    isLoading = true;
    // The hooks go on before the request, in case the network answers inside the call.
    // StartTimeout has to come after AddListeners, which disposes the running timer by way of
    // RemoveListeners.
    AddListeners();
    ads.LoadBanner(topPos ? sdk::BannerPosition::Top : sdk::BannerPosition::Bottom,
                   topPos ? "BannerTop" : "BannerBottom");
    StartTimeout();
}

void IronSourceBanner::StartTimeout() {
    timeout_.Dispose();
    timeout_ = engine::FrameStreams::Timer(LoadTimeoutSeconds, engine::TimeBase::Real).Subscribe([this] {
        if (!isLoading) {
            return;
        }
        // LoadBanner destroys only a banner that has loaded, so the hung one is removed here
        // first.
        sdk::IAdsSdk::Current().DestroyBanner();
        LoadBanner(placeOnTopUpdated, placementUpdated, onLoadCompleted, onLoadError);
    });
}

void IronSourceBanner::AddListeners() {
    RemoveListeners();
    auto& ads = sdk::IAdsSdk::Current();
    loadedHook_ = ads.bannerLoaded.Connect([this] { OnBannerAdLoaded(); });
    failedHook_ =
        ads.bannerLoadFailed.Connect([this](std::string description) { OnBannerAdLoadFailed(description); });
}

void IronSourceBanner::RemoveListeners() {
    auto& ads = sdk::IAdsSdk::Current();
    ads.bannerLoaded.Disconnect(loadedHook_);
    ads.bannerLoadFailed.Disconnect(failedHook_);
    loadedHook_ = failedHook_ = 0;
    timeout_.Dispose();
}

void IronSourceBanner::OnBannerAdLoaded() {
    RemoveListeners();
    isLoaded = true;
    isLoading = false;
    // Example: a load for the top is under way and a bottom request arrives, so placeOnTop is true
    // and placeOnTopUpdated false. The bottom banner is then loaded after the delay, and both
    // handlers are kept for that load to answer.
    if (placeOnTop != placeOnTopUpdated || placementUpdated != placement) {
        delay_.Dispose();
        delay_ = engine::FrameStreams::Timer(ReloadDelaySeconds, engine::TimeBase::Real).Subscribe([this] {
            LoadBanner(placeOnTopUpdated, placementUpdated, onLoadCompleted, onLoadError);
        });
        return;
    }
    auto completed = std::move(onLoadCompleted);
    onLoadCompleted = nullptr;
    // The load has answered: its failure handler, which holds the request that started it, is done.
    onLoadError = nullptr;
    if (completed) {
        completed();
    }
}

void IronSourceBanner::OnBannerAdLoadFailed(const std::string& description) {
    RemoveListeners();
    isLoaded = false;
    isLoading = false;
    // Taken out before the call: the handler may lead the caller to ask again, and LoadBanner then
    // stores new handlers that must not be cleared afterwards.
    auto failed = std::move(onLoadError);
    onLoadError = nullptr;
    if (failed) {
        failed(description);
    }
}

} // namespace Tolvane::Ads
