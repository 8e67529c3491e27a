#pragma once

#include "sdk/ads/HouseAdScreen.h"
#include "sdk/ads/HouseBanner.h"
#include "sdk/ads/IAdsSdk.h"

namespace sdk {

/// Our own ads, shown without a network: a full-screen house ad with a countdown that ends by itself
/// and can be closed early, and a banner strip. Availability follows the device's reachability, which
/// counts as online by default, so every ad-driven feature works on a machine with no network.
class HouseAdsSdk : public IAdsSdk {
public:
    /// How the next videos end: watched to their reward, closed early, or not available at all.
    enum class VideoOutcome { Reward, Skip, NoFill };

    HouseAdsSdk();
    ~HouseAdsSdk() override;

    /// Seconds a video runs. Longer is closer to a real network's 15 to 30 and slows every journey.
    float videoSeconds = 5;
    /// Seconds an interstitial runs.
    float interstitialSeconds = 3;
    /// Seconds after which a skipped video is closed, as a player reaching for the close button.
    float skipAfterSeconds = 1;

    void SetVideoOutcome(VideoOutcome outcome);
    /// Banner loads that never answer, as a network that hangs (tests of the load time-out).
    bool silentBanner = false;

    bool IsBannerVisible() const { return bannerLoaded_ && bannerVisible_; }

    void SetUserId(const std::optional<std::string>&) override {}
    void Init(const std::string& appKey, const std::vector<std::string>& units) override;
    void ShouldTrackNetworkState(bool track) override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialLoaded_ && !interstitialLoading_; }
    void ShowInterstitial(const std::string& placement) override;
    void LoadBanner(BannerPosition position, const std::string& placementName) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void OnApplicationPause(bool) override {}
    bool HoldsScreen() const override { return showing_ != Showing::None; }
    void StepHeld(double realNow) override;

private:
    /// What the full-screen ad shows.
    enum class Showing { None, Video, Interstitial };

    void Begin(Showing kind, float seconds);
    void Finish(bool watched);
    void ReportAvailability();
    bool TappedClose() const;
    /// Draws the banner strip when it is both loaded and wanted, and takes it away otherwise.
    void ShowBannerState();

    VideoOutcome outcome_ = VideoOutcome::Reward;
    bool initialised_ = false;
    std::uint64_t reachabilityHook_ = 0;
    Showing showing_ = Showing::None;
    double startedAt_ = -1; ///< real seconds; -1 until the first held frame
    double now_ = 0;
    float length_ = 0;
    bool interstitialLoaded_ = false;
    bool interstitialLoading_ = false;
    bool bannerLoaded_ = false;
    bool bannerVisible_ = false;
    std::uint64_t bannerLoad_ = 0; ///< names the load in flight, so a destroyed one never answers
    BannerPosition bannerPosition_ = BannerPosition::Bottom;
    HouseAdScreen screen_;
    HouseBanner banner_;
};

} // namespace sdk
