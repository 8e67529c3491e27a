/*
 * Hands out the premium pass from an offer window, with or without a lift in tiers. Both buttons
 * close the window and then call Grant, which raises the tier if needed, unlocks the pass, plays
 * the sound and records the purchase.
 */
#include "battlepass/ui/CanvasOfferBattlePass.h"

#include "battlepass/BattlePassManager.h"
#include "data/UserData.h"
#include "data/profile/OfferPackage.h"
#include "engine/scene/GameObject.h"
#include "framework/common/GameDefine.h"
#include "ui/audio/UISoundManager.h"

namespace Grimhollow {

void CanvasOfferBattlePass::Grant(bool withTierGift, int tierGift) {
    if (withTierGift && BattlePassManager::tier < tierGift) {
        // Only the missing tiers are added: with a gift tier of 10, a player at 4 gains 6, and one
        // at 10 or above gains none.
        BattlePassManager::UpdateTierLevel(tierGift - BattlePassManager::tier);
    }
    BattlePassManager::UpgradeBattlePass();
    if (auto* sounds = UISoundManager::Instance()) {
        if (auto* slot = sounds->PlayWinSound()) {
            slot->SetDelay(0.1f);
        }
    }
    if (auto offers = UserData::OfferPackage().Value()) {
        offers->BuyOffer(withTierGift ? Tolvane::GameDefine::SHOP_BP_PREMIUM
                                      : Tolvane::GameDefine::SHOP_BP_NORMAL);
        // BuyOffer changes the package in place, so listeners are told by hand.
        UserData::OfferPackage().Raise();
    }
}

void CanvasOfferBattlePass::OnButtonUpgradeNormalBPClicked() {
    OnButtonCloseClicked();
    Grant(false, tierGift);
}

void CanvasOfferBattlePass::OnButtonUpgradeVipBPClicked() {
    OnButtonCloseClicked();
    Grant(true, tierGift);
}

void CanvasOfferBattlePass::OnButtonCloseClicked() {
    if (auto* sounds = UISoundManager::Instance()) {
        if (auto* slot = sounds->PlayPanelClose()) {
            slot->SetDelay(0.05f);
        }
    }
    Hide();
}

} // namespace Grimhollow
