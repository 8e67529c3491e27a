/*
 * Pays one fixed currency amount for a rewarded video. Enabling the pack picks the placement and
 * the amount from its type, and the button starts the video with three callbacks, which pay out or
 * report the outcome through the pack's signals.
 */
#include "lobby/offers/AdsPack.h"

#include "data/economy/PlayerResourceManager.h"
#include "lobby/offers/AdFlows.h"
#include "ui/audio/UISoundManager.h"

namespace Grimhollow {

void AdsPack::OnEnabled() {
    auto* resources = PlayerResourceManager::Instance();
    bool gold = _adsPackType == EAdsPackType::Gold;
    _adPlacement = gold ? "FREE_GOLD" : "FREE_DIAMOND";
    // Read once here and stored, so the reward pays the figure that the label showed. Without a
    // resource manager it is 0.
    _freeValue = resources == nullptr ? 0 : gold ? resources->GoldFreeValue() : resources->DiamondFreeValue();
    if (txtFreeValue) {
        txtFreeValue->SetText(std::to_string(_freeValue));
    }
}

void AdsPack::OnButtonGetFreeByAds() {
    if (auto* sounds = UISoundManager::Instance()) {
        sounds->PlayClickAccept();
    }
    auto self = [this] { return engine::Ref<AdsPack>(this); };
    AdFlows::ShowRewardedVideo(
        _adPlacement,
        [ref = self()] {
            auto* resources = PlayerResourceManager::Instance();
            // Leaving here skips the quest event and OnCompleted too, so listeners hear of
            // completion only after the currency was added.
            if (!ref || resources == nullptr) {
                return;
            }
            if (ref->_adsPackType == EAdsPackType::Diamond) {
                resources->IncreaseDiamond(ref->_freeValue, ResourceChangeSource::StoreAds);
            } else {
                resources->IncreaseGold(ref->_freeValue, ResourceChangeSource::StoreAds);
            }
            AdFlows::QuestEvent("WatchAds");
            ref->OnCompleted.Emit();
        },
        [ref = self()] {
            if (ref) {
                ref->OnError.Emit();
            }
        },
        [ref = self()] {
            if (ref) {
                ref->OnQuit.Emit();
            }
        });
}

} // namespace Grimhollow
