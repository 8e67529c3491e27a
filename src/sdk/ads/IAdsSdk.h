#pragma once

#include "engine/core/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class BannerPosition { Top = 1, Bottom = 2 };

/// The ad-mediation service as the game uses it: rewarded videos, interstitials and a banner. Events
/// arrive on later frames, on the game's thread.
class IAdsSdk {
public:
    virtual ~IAdsSdk() = default;

    virtual void SetUserId(const std::optional<std::string>& id) = 0;
    /// `units` name the kinds of ads wanted: "rewardedVideo", "interstitial", "banner".
    virtual void Init(const std::string& appKey, const std::vector<std::string>& units) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    /// An empty placement shows the default placement.
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void LoadBanner(BannerPosition position, const std::string& placementName) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    /// While a full-screen ad is up it owns the screen and all input, and the game's frames stand still:
    /// the host steps the ad instead of the world, with the real time of the frame.
    virtual bool HoldsScreen() const = 0;
    virtual void StepHeld(double realNow) = 0;

    engine::Signal<> rewardedVideoRewarded;
    engine::Signal<bool> rewardedVideoAvailabilityChanged;
    engine::Signal<> rewardedVideoClosed;
    engine::Signal<> interstitialShown;
    engine::Signal<> interstitialClosed;
    engine::Signal<> interstitialReady;
    engine::Signal<> bannerLoaded;
    engine::Signal<std::string> bannerLoadFailed; ///< the failure's description
    engine::Signal<> bannerScreenPresented;

    static IAdsSdk& Current();
    static void Install(std::unique_ptr<IAdsSdk> sdk);
};

} // namespace sdk
