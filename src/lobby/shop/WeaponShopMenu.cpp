/*
 * Connects the gun cards, the detail panel, the 3D view and the rewarded videos. A selected card
 * sets currentGunId, and a press on the panel goes to whichever callback is set, so buying and
 * equipping happen outside this class. Play goes from the energy test through an interstitial to
 * StartGame, which spends the energy, and on to GotoBattle; a trial joins that path after its
 * video. The ad callbacks hold a Ref to the screen and test it first, as the screen may be gone by
 * then. Opening and closing the inspection share SetInspection.
 */
#include "lobby/shop/WeaponShopMenu.h"

#include "battle/bot/BotManager.h"
#include "battle/flow/BattleFlow.h"
#include "battlepass/QuestManager.h"
#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/profile/AdsGunRequirementLeft.h"
#include "data/tables/GunConfig.h"
#include "engine/core/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "lobby/menu/ResourceMenu.h"
#include "lobby/offers/AdFlows.h"
#include "lobby/shop/AdsGunRules.h"
#include "lobby/shop/GunStatDisplay.h"
#include "lobby/shop/ItemSelector.h"
#include "lobby/shop/TrialGun.h"
#include "lobby/shop/WeaponViewContainer.h"
#include "services/ads/AdsSystem.h"
#include "ui/BattleUiManager.h"
#include "ui/audio/UISoundManager.h"
#include "weapons/player/Player.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>

namespace Grimhollow {

namespace {

constexpr float StartDelay = 0.25f;     ///< real seconds between Play and the battle
constexpr float BackLockSeconds = 0.5f; ///< the back button rests after a trial starts

// The day from which a gun counts as unlocked. A missing table or row gives 0, which day 0 already
// reaches, so the tab opens rather than staying locked for good.
int UnlockDay(int gunId) {
    auto guns = Tolvane::GunConfig::Instance();
    if (!guns) {
        return 0;
    }
    auto row = guns->Index_GunID.find(gunId);
    return row == guns->Index_GunID.end() ? 0 : row->second->UnlockOnMission;
}

void SetTabLocked(const engine::Ref<AnimatedUIButton>& tab, const engine::Ref<engine::GameObject>& lock,
                  bool locked) {
    if (tab) {
        locked ? tab->DisableButton() : tab->EnableButton();
    }
    if (lock) {
        lock->SetActive(locked);
    }
}

} // namespace

void WeaponShopMenu::OnCreated() {
    instance_ = engine::Ref<WeaponShopMenu>(this);
    // Taken before anything is enabled: enabling the 3D view closes its inspection, which moves the
    // picture to this position, so a later reading would find it already moved.
    if (weaponModelTexture) {
        originalTexturePos = weaponModelTexture->anchoredPosition;
    }
}

void WeaponShopMenu::Show(ShopMode mode) {
    shopMode = mode;
    if (auto* ads = Tolvane::Ads::AdsSystem::Instance()) {
        ads->HideBanner();
    }
    // The buttons take their colours when they first wake, so they are switched after the screen is.
    DropIn();
    // A trial turns Back off and GotoBattle turns Play off, so both are turned on again when the
    // shop opens.
    if (backButton) {
        backButton->EnableButton();
    }
    if (playButton) {
        playButton->EnableButton();
    }
    if (weaponView) {
        weaponView->EnableTouchDetect(true);
    }
    UnlockGunTab();
    if (canvasResource) {
        canvasResource->ResetChangeEnergyEffect();
    }
    Run(SelectEquippedGun());
}

engine::Routine WeaponShopMenu::SelectEquippedGun() {
    // The cards hear the selector from their first frame on.
    co_await engine::NextFrame{};
    // A selection of 0 means that no card has been chosen yet, so the equipped gun is taken;
    // otherwise the selector's choice is kept between visits.
    if (itemSelector && itemSelector->selectedItem == 0) {
        int gunId = UserData::EquippedMainWeapon().Value();
        itemSelector->SelectItem(gunId);
        if (auto* card = CardOf(gunId); card != nullptr && card->toggle) {
            card->toggle->SetIsOn(true);
        }
    } else if (auto* card = itemSelector ? CardOf(itemSelector->selectedItem) : nullptr) {
        // The card kept from the last visit is drawn again: a day won since may have opened its upgrade.
        card->ShowGunStat();
    }
}

void WeaponShopMenu::Hide() {
    if (auto* ads = Tolvane::Ads::AdsSystem::Instance()) {
        // The request runs on subscription; its outcome is of no interest here.
        ads->ShowBannerAds(AdsGunRules::BannerOnTop(), "")
            .Subscribe([](engine::Unit) {}, [](const engine::StreamError&) {});
    }
    UiScreen::Hide();
}

// Gun 4's day opens Heavy and gun 3's day opens Special. If those were 10 and 5, day 7 would lock
// Heavy and open Special, and day 4 would lock both.
void WeaponShopMenu::UnlockGunTab() {
    int wave = UserData::CurrentWave().Value();
    if (wave >= UnlockDay(4)) {
        SetTabLocked(heavyTab, heavyTabLock, false);
        return;
    }
    SetTabLocked(heavyTab, heavyTabLock, true);
    SetTabLocked(specialTab, specialTabLock, wave < UnlockDay(3));
}

void WeaponShopMenu::OnCloseButtonClicked() {
    if (auto* ui = BattleUiManager::Instance()) {
        ui->HideGunStore(true);
    }
    Hide();
    UISoundManager::Cue(&UISoundManager::PlayPanelClose);
}

// The sound answers the press and plays even when no callback is set; nothing is paid in this
// class.
void WeaponShopMenu::OnButtonUnlockByGoldClicked() {
    UISoundManager::Cue(&UISoundManager::PlayBuyGunUsingGold);
    Raise(OnUnlockByGold);
}

void WeaponShopMenu::OnButtonUnlockByDiamondClicked() {
    UISoundManager::Cue(&UISoundManager::PlayBuyGunUsingDiamond);
    Raise(OnUnlockByDiamond);
}

void WeaponShopMenu::OnEquipButtonClicked() {
    UISoundManager::Cue(&UISoundManager::PlayEquipButtonClick);
    Raise(OnEquip);
}

void WeaponShopMenu::OnPlayButtonClicked() {
    auto* player = Player::Instance();
    bool goldrush = player != nullptr && !player->IsNormalMode();
    UISoundManager::Cue(&UISoundManager::PlayGameButton);
    if (weaponView) {
        weaponView->EnableTouchDetect(false);
    }
    auto* resources = PlayerResourceManager::Instance();
    // The energy is tested here and spent in StartGame, after the interstitial. Without a resource
    // manager the battle goes ahead free of charge.
    if (resources != nullptr && !resources->CanPlay()) {
        if (canvasResource) {
            canvasResource->OnButtonEnergyClicked();
        } else if (auto* ui = BattleUiManager::Instance()) {
            ui->ShowEnergyMenu();
        }
        return;
    }
    AdFlows::RunAfterPacedInterstitial(goldrush ? "BATTLE_FARM_START" : "BATTLE_START",
                                       [self = engine::Ref<WeaponShopMenu>(this)] {
                                           if (self) {
                                               self->StartGame();
                                           }
                                       });
}

void WeaponShopMenu::StartGame() {
    auto* resources = PlayerResourceManager::Instance();
    if (resources != nullptr && !BotManager::IsBotPlaying()) {
        resources->ConsumeEnergy();
    }
    // A start still waiting is dropped, so two cannot both reach the battle.
    Stop(pendingStart_);
    pendingStart_ = Run(GotoBattle());
}

engine::Routine WeaponShopMenu::GotoBattle() {
    if (playButton) {
        playButton->DisableButton();
    }
    co_await engine::RealSeconds{StartDelay};
    pendingStart_ = {};
    if (auto* ui = BattleUiManager::Instance()) {
        ui->HideGunStore(false);
    }
    // The base Hide is called directly, as this class's own Hide would ask for a banner on the way
    // into battle.
    UiScreen::Hide();
    if (auto* flow = BattleFlow::Instance()) {
        flow->StartBattleFromGameOver();
    }
}

void WeaponShopMenu::OnSpecialButtonClicked() {
    UISoundManager::Cue(&UISoundManager::PlayClickAccept);
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowIAPShop();
    }
}

void WeaponShopMenu::OnButtonEnergyClick() {
    UISoundManager::Cue(&UISoundManager::PlayClickAccept);
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowEnergyMenu();
    }
}

void WeaponShopMenu::BindItemDisplayData(GunStatDisplay& item) {
    item.weaponViewContainer = weaponView;
    item.weaponShopMenu = engine::Ref<WeaponShopMenu>(this);
    // The two signals are meant to be connected once, with the first card. This relies on a bound
    // card being put into dictGunStats before the next is bound: while the map is empty, another
    // call connects both handlers again.
    if (weaponView && dictGunStats.empty()) {
        weaponView->OnOpenWeaponInspection.Connect([self = engine::Ref<WeaponShopMenu>(this)] {
            if (self) {
                self->OpenWeaponInspectionMode();
            }
        });
        weaponView->OnCloseWeaponInspection.Connect([self = engine::Ref<WeaponShopMenu>(this)] {
            if (self) {
                self->CloseWeaponInspectionMode();
            }
        });
    }
    // The selection reaches currentGunId this way; the trial and the claim work on that id, while
    // the watch-to-unlock button asks itemSelector.
    item.OnSelected = [self = engine::Ref<WeaponShopMenu>(this)](int gunId) {
        if (self) {
            self->currentGunId = gunId;
        }
    };
}

GunStatDisplay* WeaponShopMenu::CardOf(int gunId) {
    auto found = dictGunStats.find(gunId);
    return found == dictGunStats.end() ? nullptr : found->second.Get();
}

void WeaponShopMenu::ShowAdsGun() {
    int gunId = itemSelector ? itemSelector->selectedItem : 0;
    auto left = UserData::AdsGunRequirementLeft().Value();
    if (!left || !left->dictGunAdsRequired.contains(gunId)) {
        return;
    }
    if (btnWatchAds) {
        btnWatchAds->gameObject().SetActive(true);
    }
    if (txtWatchAds) {
        // Shows videos watched against videos needed, such as 2/5. The count is one total in user
        // data, not one per gun.
        txtWatchAds->SetText(fmt::format("{}/{}", UserData::TotalGunAdsWatched().Value(),
                                         AdsGunRules::AdsRequiredToUnlock(gunId).value_or(0)));
    }
    for (const auto* button : {&panel.unlockByGoldButton, &panel.unlockByDiamondButton}) {
        if (*button) {
            (*button)->gameObject().SetActive(false);
        }
    }
}

void WeaponShopMenu::HideAdsGun() {
    if (btnWatchAds) {
        btnWatchAds->gameObject().SetActive(false);
    }
    for (const auto* button : {&panel.unlockByGoldButton, &panel.unlockByDiamondButton}) {
        if (*button) {
            (*button)->gameObject().SetActive(true);
        }
    }
}

void WeaponShopMenu::OnButtonUnlockByWatchAdsClicked() {
    UISoundManager::Cue(&UISoundManager::PlayBuyGunUsingDiamond);
    AdFlows::ShowRewardedVideo("BUY_GUN_1", [self = engine::Ref<WeaponShopMenu>(this)] {
        if (!self) {
            return;
        }
        int gunId = self->itemSelector ? self->itemSelector->selectedItem : 0;
        // With 2 videos watched and 3 needed, this one makes 3, so the button gives way and the
        // unlock callback runs. A gun without a requirement counts as needing 0 and unlocks on the
        // first video.
        int watched = UserData::TotalGunAdsWatched().Value() + 1;
        UserData::TotalGunAdsWatched().SetValue(watched);
        int required = AdsGunRules::AdsRequiredToUnlock(gunId).value_or(0);
        if (self->txtWatchAds) {
            self->txtWatchAds->SetText(fmt::format("{}/{}", watched, required));
        }
        AdFlows::QuestEvent("WatchAds");
        if (watched >= required) {
            self->HideAdsGun();
            Raise(self->OnUnlockByAds);
        }
        UserData::TotalGunAdsWatched().Raise();
    });
}

void WeaponShopMenu::OnBtnTryNowClicked() {
    AdFlows::ShowRewardedVideo("BUY_GUN_1", [self = engine::Ref<WeaponShopMenu>(this)] {
        if (!self) {
            return;
        }
        if (self->backButton) {
            self->backButton->DisableButton();
            // The half second outlasts the 0.25 seconds before the battle, so Back cannot cut in
            // on a start that follows at once. When the lock ends the shop may be hidden, hence
            // the test.
            self->Invoke(
                [self] {
                    if (self && self->gameObject().ActiveInHierarchy() && self->backButton) {
                        self->backButton->EnableButton();
                    }
                },
                BackLockSeconds);
        }
        // The order matters: Start names the trial gun, the card then unlocks it, and Play comes
        // last, since it may stop at the energy menu with the trial still pending.
        TrialGun::Start(self->currentGunId);
        if (auto* card = self->CardOf(self->currentGunId)) {
            card->OnUnlockByAds();
        }
        self->OnPlayButtonClicked();
    });
}

void WeaponShopMenu::OnBtnClaimClicked() {
    if (panel.claimPanel) {
        panel.claimPanel->SetActive(false);
    }
    // The same card call as for a trial, but without TrialGun::Start, so the gun is not marked as
    // lent.
    if (auto* card = CardOf(currentGunId)) {
        card->OnUnlockByAds();
    }
}

void WeaponShopMenu::SetInspection(bool open) {
    // The faded controls also stop taking input, so an unseen button cannot be pressed.
    if (weaponInspectionObjects) {
        weaponInspectionObjects->interactable = !open;
        weaponInspectionObjects->blocksRaycasts = !open;
    }
    // Earlier fades and moves write the same alpha and position, so they must end before the new
    // pair starts. The new pair begins from the values reached, so a quick reversal does not jump.
    StopAllRoutines();
    pendingStart_ = {};
    Run(CrossFade(open ? 0.0f : 1.0f, 0.1f));
    Run(MoveWeaponTexture(open ? glm::vec2(0) : originalTexturePos, 0.2f));
}

void WeaponShopMenu::OpenWeaponInspectionMode() {
    SetInspection(true);
}

void WeaponShopMenu::CloseWeaponInspectionMode() {
    SetInspection(false);
}

engine::Routine WeaponShopMenu::CrossFade(float alpha, float duration) {
    if (!weaponInspectionObjects) {
        co_return;
    }
    float start = weaponInspectionObjects->alpha;
    for (float percent = 0; percent < 1;) {
        // Capped at 1 so the last frame lands on the target: over 0.1 seconds, frames of 0.04 give
        // 0.4, 0.8 and 1. Unscaled time keeps the fade going while game time is stopped.
        percent = std::min(1.0f, percent + engine::Time::UnscaledDelta() / duration);
        weaponInspectionObjects->alpha = glm::mix(start, alpha, percent);
        co_await engine::NextFrame{};
    }
}

engine::Routine WeaponShopMenu::MoveWeaponTexture(glm::vec2 endPos, float duration) {
    if (!weaponModelTexture) {
        co_return;
    }
    glm::vec2 start = weaponModelTexture->anchoredPosition;
    for (float percent = 0; percent < 1;) {
        percent = std::min(1.0f, percent + engine::Time::UnscaledDelta() / duration);
        weaponModelTexture->anchoredPosition = glm::mix(start, endPos, percent);
        co_await engine::NextFrame{};
    }
}

} // namespace Grimhollow
