/*
 * Runs the house ads as a small state machine behind the ad-service interface. showing_ says which
 * full-screen ad is up: Begin sets it, StepHeld counts the time against the host's clock, and
 * Finish clears it and emits the closing events. Load results and availability reports go through
 * SdkEnvironment::Later, so callers hear of them after their own call has returned. The banner
 * runs apart from this, on a loaded flag and a wanted flag that ShowBannerState turns into showing
 * or hiding the strip.
 */
#include "sdk/ads/HouseAdsSdk.h"

#include "engine/platform/Input.h"
#include "engine/platform/Reachability.h"
#include "sdk/SdkEnvironment.h"
#include "sdk/ads/AdWidgets.h"

#include <algorithm>

namespace sdk {
HouseAdsSdk::HouseAdsSdk() = default;

HouseAdsSdk::~HouseAdsSdk() {
    // 0 stands for no connection, here and in ShouldTrackNetworkState. The handler holds `this`,
    // so it must be disconnected before the object goes.
    if (reachabilityHook_ != 0) {
        engine::Reachability::Changed().Disconnect(reachabilityHook_);
    }
}

void HouseAdsSdk::SetVideoOutcome(VideoOutcome outcome) {
    outcome_ = outcome;
    ReportAvailability();
}

// The key and the units are ignored; what counts is the flag, without which no video is available
// and no interstitial loads.
void HouseAdsSdk::Init(const std::string&, const std::vector<std::string>&) {
    initialised_ = true;
    ReportAvailability();
}

void HouseAdsSdk::ShouldTrackNetworkState(bool track) {
    // Repeated calls keep the one connection, so a network change is reported once.
    if (track && reachabilityHook_ == 0) {
        reachabilityHook_ = engine::Reachability::Changed().Connect(
            [this](engine::NetworkReachability) { ReportAvailability(); });
    }
}

bool HouseAdsSdk::IsRewardedVideoAvailable() const {
    return initialised_ && showing_ == Showing::None && outcome_ != VideoOutcome::NoFill &&
           engine::Reachability::IsInternetAvailable();
}

void HouseAdsSdk::ReportAvailability() {
    // Each report tells the state of its own frame, so a listener never keeps one that has gone.
    SdkEnvironment::Later([this] { rewardedVideoAvailabilityChanged.Emit(IsRewardedVideoAvailable()); });
}

void HouseAdsSdk::ShowRewardedVideo(const std::string&) {
    if (IsRewardedVideoAvailable()) {
        // A skipped video is simply a shorter one: it runs for skipAfterSeconds, and StepHeld then
        // finishes it without a reward.
        Begin(Showing::Video, outcome_ == VideoOutcome::Skip ? skipAfterSeconds : videoSeconds);
    }
}

void HouseAdsSdk::LoadInterstitial() {
    // One interstitial is held at a time: asking again while one is loading or waiting does
    // nothing, and emits no second interstitialReady.
    if (!initialised_ || interstitialLoading_ || interstitialLoaded_) {
        return;
    }
    interstitialLoading_ = true;
    SdkEnvironment::Later([this] {
        interstitialLoading_ = false;
        interstitialLoaded_ = true;
        interstitialReady.Emit();
    });
}

void HouseAdsSdk::ShowInterstitial(const std::string&) {
    if (IsInterstitialReady() && showing_ == Showing::None) {
        // Showing uses up the loaded ad, so another needs a new LoadInterstitial.
        interstitialLoaded_ = false;
        Begin(Showing::Interstitial, interstitialSeconds);
    }
}

void HouseAdsSdk::Begin(Showing kind, float seconds) {
    showing_ = kind;
    length_ = seconds;
    // The host's clock is not known here; the first StepHeld sets the start, so time spent before
    // that frame is not taken off the ad.
    startedAt_ = -1;
    const auto& input = engine::Input::Get();
    // Worded at each showing, so a change of language reaches the next ad.
    HouseAdScreen::Creative creative =
        kind == Showing::Video
            ? HouseAdScreen::Creative{"GRIMHOLLOW",
                                      ads::Words("ad.video.line", "Hold the post. Survive the night."),
                                      ads::Words("ad.rewardin", "REWARD IN {0}")}
            : HouseAdScreen::Creative{
                  "GRIMHOLLOW",
                  ads::Words("ad.interstitial.line", "New guns in the shop. Come back stronger."),
                  ads::Words("ad.closesin", "CLOSES IN {0}")};
    screen_.Show(creative, seconds, input.WindowWidth(), input.WindowHeight());
}

// Steps the ad by one host frame. A 5-second video first stepped at 100.0 has 1.5 seconds left at
// 103.5, and ends on the first step at or after 105.0.
void HouseAdsSdk::StepHeld(double realNow) {
    if (showing_ == Showing::None) {
        return;
    }
    // The ad takes this frame's input; the game never sees it.
    engine::Input::Get().Update();
    // now_ may still hold a time from an earlier ad, so the first frame counts as 0 instead of
    // making the picture jump.
    double frame = startedAt_ < 0 ? 0 : realNow - now_;
    now_ = realNow;
    if (startedAt_ < 0) {
        startedAt_ = realNow;
        if (showing_ == Showing::Interstitial) {
            interstitialShown.Emit();
        }
    }
    screen_.Step(static_cast<float>(std::max(0.0, length_ - (realNow - startedAt_))),
                 static_cast<float>(frame));
    // Closing is tested before the time, so a tap on the very last frame still ends a video
    // without its reward.
    if (TappedClose()) {
        Finish(false);
    } else if (realNow - startedAt_ >= length_) {
        Finish(showing_ == Showing::Interstitial || outcome_ == VideoOutcome::Reward);
    }
}

void HouseAdsSdk::Finish(bool watched) {
    Showing kind = showing_;
    // Cleared before the events go out, so HoldsScreen is already false for listeners and they may
    // begin another ad; `kind` remembers which one ended.
    showing_ = Showing::None;
    screen_.Hide();
    if (kind == Showing::Interstitial) {
        interstitialClosed.Emit();
        return;
    }
    if (watched) {
        // The reward comes before the close, so a listener to the close already knows whether the
        // video paid.
        rewardedVideoRewarded.Emit();
    }
    rewardedVideoClosed.Emit();
}

// Looks through the events of the Input update made at the top of StepHeld; Escape closes the ad
// as the button does.
bool HouseAdsSdk::TappedClose() const {
    const auto& input = engine::Input::Get();
    for (const auto& event : input.Events()) {
        if (event.type == engine::InputEventType::KeyDown && event.text == "Escape") {
            return true;
        }
        if (event.type == engine::InputEventType::PointerDown && screen_.OnClose(event.x, event.y)) {
            return true;
        }
    }
    return false;
}

void HouseAdsSdk::LoadBanner(BannerPosition position, const std::string&) {
    bannerPosition_ = position;
    bannerLoaded_ = false;
    // With the loaded flag cleared, this takes down a banner already up until the new load
    // answers.
    ShowBannerState();
    // Of two loads in a row numbered 1 and 2, the first callback finds 1 against 2 and drops out,
    // so only the latest answers. The number rises before the silent return, so a silent load also
    // cancels an earlier one.
    std::uint64_t load = ++bannerLoad_;
    if (silentBanner) {
        return;
    }
    // Read at the request; a network change before the answer does not alter the result.
    bool online = engine::Reachability::IsInternetAvailable();
    SdkEnvironment::Later([this, load, online] {
        if (load != bannerLoad_) {
            return;
        }
        if (online) {
            // DisplayBanner may have come before or after this point: the strip appears once both
            // flags are set.
            bannerLoaded_ = true;
            ShowBannerState();
            bannerLoaded.Emit();
        } else {
            bannerLoadFailed.Emit("No internet connection");
        }
    });
}

void HouseAdsSdk::DisplayBanner() {
    bannerVisible_ = true;
    ShowBannerState();
}

void HouseAdsSdk::HideBanner() {
    bannerVisible_ = false;
    ShowBannerState();
}

void HouseAdsSdk::DestroyBanner() {
    // Makes a load still in flight find a number that is no longer its own, so it cannot bring the
    // banner back.
    ++bannerLoad_;
    bannerLoaded_ = false;
    bannerVisible_ = false;
    ShowBannerState();
}

void HouseAdsSdk::ShowBannerState() {
    if (IsBannerVisible()) {
        banner_.Show(bannerPosition_);
    } else {
        banner_.Hide();
    }
}

namespace {
std::unique_ptr<IAdsSdk>& Slot() {
    // Never destroyed: components may still reach the service while the process shuts down.
    static auto* slot = new std::unique_ptr<IAdsSdk>(std::make_unique<HouseAdsSdk>());
    return *slot;
}
} // namespace

IAdsSdk& IAdsSdk::Current() {
    return *Slot();
}

// The service held before is destroyed here, so a reference from an earlier Current() must not be
// used afterwards. `sdk` must not be null, since Current dereferences it.
void IAdsSdk::Install(std::unique_ptr<IAdsSdk> sdk) {
    Slot() = std::move(sdk);
}

} // namespace sdk
