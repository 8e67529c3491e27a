/*
 * Combines two inputs into the state of up to two buttons: a used flag, set from outside, and the
 * availability of a rewarded video. Setting the flag redraws the buttons at once. Changes of
 * availability arrive through a subscription that OnStart opens once the ads facade reports ready.
 */
#include "lobby/offers/AdsChecker.h"

#include "data/UserData.h"
#include "services/ads/AdsSystem.h"
#include "services/ads/IAdsServiceProvider.h"

namespace Grimhollow {

using Tolvane::Ads::AdsSystem;

void AdsChecker::IsAdWatched(bool watched) {
    isAdWatchedValue = watched;
    UpdateButtonInteraction();
}

bool AdsChecker::isVideoAvailable() {
    auto* ads = AdsSystem::Instance();
    auto* provider = AdsSystem::ServiceProvider();
    return ads != nullptr && ads->IsReady() && provider != nullptr &&
           provider->IsRewardedVideoAvailable().Value();
}

// The used flag outranks both other inputs: with ads removed but the flag set, the result is still
// false.
bool AdsChecker::IsUsable() const {
    return (UserData::AdRemoved().Value() || isVideoAvailable()) && !isAdWatchedValue;
}

void AdsChecker::UpdateButtonInteraction() {
    bool usable = IsUsable();
    // The themed button greys itself out; a plain one only stops taking taps.
    auto apply = [usable](engine::Button* target) {
        if (auto* themed = dynamic_cast<AnimatedUIButton*>(target)) {
            usable ? themed->EnableButton() : themed->DisableButton();
        } else if (target != nullptr) {
            target->interactable = usable;
        }
    };
    apply(button.Get());
    apply(panelButton.Get());
}

void AdsChecker::Reset(ResetMode) {
    IsAdWatched(false);
}

void AdsChecker::OnStart() {
    Run(WatchAvailability());
}

// Waits first because the provider is looked up just once, after the facade is ready; without a
// provider no subscription is made.
engine::Routine AdsChecker::WatchAvailability() {
    co_await engine::Until{[] {
        auto* ads = AdsSystem::Instance();
        return ads != nullptr && ads->IsReady();
    }};
    if (auto* provider = AdsSystem::ServiceProvider()) {
        disposable = provider->IsRewardedVideoAvailable().Subscribe(
            [ref = engine::Ref<AdsChecker>(this)](const bool&) {
                // The notification may come after the component has gone, so the reference is
                // tested first.
                if (ref) {
                    ref->UpdateButtonInteraction();
                }
            });
    }
}

} // namespace Grimhollow
