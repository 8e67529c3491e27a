/*
 * Offers two energy refills and closes itself after either. Show fills the labels from the
 * resource manager and sets the ad button from the refills left. The paid path spends diamonds or
 * leads on to the store; the free path plays a video first unless ads are removed. Both free
 * routes end in GrantFreePack, which refills the energy and records the use.
 */
#include "lobby/popups/EnergyMenu.h"

#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/profile/UserAdsData.h"
#include "data/texts/LocalizedLabel.h"
#include "engine/scene/World.h"
#include "lobby/LobbyText.h"
#include "lobby/offers/AdFlows.h"
#include "lobby/offers/AdsChecker.h"
#include "lobby/store/StoreMenu.h"
#include "ui/BattleUiManager.h"

namespace Grimhollow {

void EnergyMenu::Show() {
    UiScreen::Show();
    auto* resources = PlayerResourceManager::Instance();
    if (resources == nullptr) {
        return;
    }
    auto paid = resources->EnergyPurchasedPack();
    auto free = resources->EnergyFreePack();
    if (txtEnergyValue1) {
        txtEnergyValue1->SetText("x" + std::to_string(paid.Value));
    }
    if (txtEnergyPrice) {
        txtEnergyPrice->SetText(std::to_string(paid.Price));
    }
    if (txtEnergyValue2) {
        txtEnergyValue2->SetText("x" + std::to_string(free.Value));
    }
    if (txtAdsLeft) {
        txtAdsLeft->SetText(Ultility::Localization::LocalizedLabel::Fill(
            LobbyText("popup.energy.freeleft"),
            {{0, std::to_string(resources->EnergyAdsRemain())}, {1, std::to_string(free.NumGetFree)}}));
    }
    // The used flag is derived from the count: with 1 refill left the offer is open, with 0 it is
    // marked as used.
    if (adsButton) {
        adsButton->IsAdWatched(resources->EnergyAdsRemain() < 1);
    }
}

// Besides hiding, this hands the current screen back to the previous one, which a bare
// UiScreen::Hide here would leave undone.
void EnergyMenu::Hide() {
    UiScreen::Hide();
    BattleUiManager::SetCurrentScreen(BattleUiManager::PrevScreen);
}

void EnergyMenu::OnButtonBuyEnergy() {
    auto* resources = PlayerResourceManager::Instance();
    if (resources == nullptr) {
        return;
    }
    auto pack = resources->EnergyPurchasedPack();
    if (resources->ConsumeDiamond(pack.Price, ResourceChangeSource::RefillEnergy)) {
        resources->FillEnergy(pack.Value);
        Hide();
        return;
    }
    // Closing comes before the store opens, because Hide resets the current screen and would
    // overwrite a screen set by the store.
    Hide();
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowStoreMenu();
    }
    if (auto store = engine::World::Get().FindObjectOfType<StoreMenu>(true)) {
        store->MoveToSection(1);
    }
}

void EnergyMenu::GrantFreePack() {
    auto* resources = PlayerResourceManager::Instance();
    // Tested again at the grant: another refill may have used the last one while the video played.
    if (resources == nullptr || resources->EnergyAdsRemain() <= 0) {
        return;
    }
    resources->FillEnergy(resources->EnergyFreePack().Value);
    // The use is recorded after the refill, and only if the profile holds ads data.
    if (auto ads = UserData::AdsData().Value()) {
        ads->WatchAdsEnergy();
    }
}

void EnergyMenu::OnButtonGetEnergyByAds() {
    auto* resources = PlayerResourceManager::Instance();
    if (resources == nullptr || resources->EnergyAdsRemain() <= 0) {
        return;
    }
    // With ads removed the grant happens at once. The button is then marked as used until the next
    // Show works it out again from the remaining count.
    if (UserData::AdRemoved().Value()) {
        GrantFreePack();
        if (adsButton) {
            adsButton->IsAdWatched(true);
        }
        Hide();
        return;
    }
    AdFlows::ShowRewardedVideo(
        "ENERGY_FILL",
        [self = engine::Ref<EnergyMenu>(this)] {
            // The quest event does not depend on the menu, so it is sent before the reference is
            // tested.
            AdFlows::QuestEvent("WatchAds");
            if (self) {
                self->GrantFreePack();
                self->Hide();
            }
        },
        {},
        [self = engine::Ref<EnergyMenu>(this)] {
            if (self && self->adsButton) {
                self->adsButton->IsAdWatched(true);
            }
        });
}

} // namespace Grimhollow
