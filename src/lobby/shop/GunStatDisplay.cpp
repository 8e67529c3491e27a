/*
 * Drives one gun's card in the weapon shop and, while that card is selected, the detail panel that
 * the cards share. Init finds the gun's upgrader and table row and registers the card with the
 * shop menu. Changes of selection or loadout arrive at ToggleItem, which redraws the panel for the
 * selected card and just the labels for the others. The purchase handlers store the old figures in
 * oldGunUpgradeData, buy, and redraw through ShowGunStat, where CheckParamChanged animates the
 * difference.
 */
#include "lobby/shop/GunStatDisplay.h"

#include "battlepass/QuestManager.h"
#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/profile/WeaponList.h"
#include "data/tables/GunConfig.h"
#include "data/weapons/GunUpgrader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "framework/common/ProjectUtils.h"
#include "lobby/LobbyText.h"
#include "lobby/offers/AdFlows.h"
#include "lobby/shop/AdsGunRules.h"
#include "lobby/shop/GunStats.h"
#include "lobby/shop/ItemSelector.h"
#include "lobby/shop/Loadout.h"
#include "lobby/shop/TrialGun.h"
#include "lobby/shop/WeaponShopMenu.h"
#include "lobby/shop/WeaponViewContainer.h"
#include "ui/BattleUiManager.h"
#include "ui/audio/UISoundManager.h"
#include "ui/effects/UIPostEffectController.h"

#include <fmt/format.h>

namespace Grimhollow {

namespace {

using Tolvane::ProjectUtils;

void SetText(const engine::Ref<engine::UiText>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Overload for widgets: it switches the whole object that holds the widget. For a plain GameObject
// reference the overload above wins, as a non-template function is preferred on an equal match.
template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (component) {
        component->gameObject().SetActive(shown);
    }
}

void SetUsable(const engine::Ref<AnimatedUIButton>& button, bool usable) {
    if (button) {
        usable ? button->EnableButton() : button->DisableButton();
    }
}

/// The tables hold the 0-based day index that opens a gun or level, while the lobby names day index 0 "Day
/// 1": the label speaks the player's numbering, so it names the day on which the gun actually opens.
std::string DayToUnlock(int dayIndex) {
    return LobbyText("common.day") + " " + std::to_string(dayIndex + 1) + " " + LobbyText("common.tounlock");
}

// Returns null both when the table is not there and when the id is unknown, so callers test the
// row before reading it.
const Tolvane::GunConfigData* ConfigRow(int gunId) {
    auto guns = Tolvane::GunConfig::Instance();
    if (!guns) {
        return nullptr;
    }
    auto row = guns->Index_GunID.find(gunId);
    return row == guns->Index_GunID.end() ? nullptr : row->second;
}

// Wraps a card method in a callback that tests the card's reference at each call, because the shop
// menu holds the callback and may outlast the card.
std::function<void()> Route(GunStatDisplay* card, void (GunStatDisplay::*method)()) {
    return [self = engine::Ref<GunStatDisplay>(card), method] {
        if (self) {
            (self.Get()->*method)();
        }
    };
}

} // namespace

// A card that could not be set up earlier gets another try each time it is enabled.
void GunStatDisplay::OnEnabled() {
    if (!IsReady()) {
        Init();
    }
}

void GunStatDisplay::OnStart() {
    // All four slots are watched, not just the one of this gun's type, so a loadout change
    // anywhere refreshes the card.
    for (auto type : {GunType::Main, GunType::Melee, GunType::Special, GunType::Heavy}) {
        disposables.Add(
            Loadout::Equipped(type)->Subscribe([self = engine::Ref<GunStatDisplay>(this)](const int&) {
                if (self) {
                    self->ToggleItem();
                }
            }));
    }
    if (toggle) {
        toggle->onValueChanged.Connect([self = engine::Ref<GunStatDisplay>(this)](bool) {
            // Selecting only when the selection differs keeps a toggle change on the selected card
            // from starting another selection.
            if (self && self->itemSelector && self->gunID != self->itemSelector->selectedItem) {
                self->itemSelector->SelectItem(self->gunID);
            }
        });
    }
    if (itemSelector) {
        itemSelector->OnChangedItem.Connect([self = engine::Ref<GunStatDisplay>(this)] {
            if (self) {
                self->ToggleItem();
            }
        });
    }
}

// A gunIndex of 0 means that no gun is assigned, and the card stays unregistered. An upgrader that
// is already set is kept.
void GunStatDisplay::Init() {
    if (gunIndex == 0) {
        return;
    }
    if (!gunUpgrader) {
        gunUpgrader = GunStats::UpgraderOf(gunIndex, gameObject());
    }
    if (const auto* row = ConfigRow(gunIndex); row != nullptr && gunUpgrader) {
        // The baseline starts at the current figures, so the first drawing finds no difference and
        // plays no counting animation.
        oldGunUpgradeData = gunUpgrader->CurrentUpgradeConfig();
        // The normal text colour is taken from the damage label before any animation runs, as the
        // animations are given it later.
        cacheTextColor = weaponShopMenu && weaponShopMenu->panel.damageText
                             ? weaponShopMenu->panel.damageText->color
                             : glm::vec4(1);
        gunType = row->GunType;
        gunID = row->GunID;
    }
    if (weaponShopMenu) {
        // try_emplace keeps an existing entry: the first card registered for a gun id stays.
        weaponShopMenu->DictGunStats().try_emplace(gunID, engine::Ref<GunStatDisplay>(this));
    }
}

bool GunStatDisplay::IsEquipped() const {
    return Loadout::IsEquipped(gunID);
}

// Ownership means level 1 or higher. A card without an upgrader counts as not owned.
bool GunStatDisplay::IsOwned() const {
    return gunUpgrader && gunUpgrader->GunLevel() > 0;
}

bool GunStatDisplay::IsAdsGun() const {
    return AdsGunRules::IsAdsGun(gunID);
}

void GunStatDisplay::ToggleItem() {
    if (itemSelector && gunID == itemSelector->selectedItem) {
        ShowGunStat();
    } else {
        SetShown(equippedLabel, IsEquipped());
        SetShown(ownedLabel, IsOwned());
    }
}

void GunStatDisplay::ShowGunStat() {
    // The drawing helpers called below use weaponShopMenu without testing it, so this guard is
    // their precondition too.
    if (!IsReady() || !weaponShopMenu) {
        return;
    }
    const auto* row = ConfigRow(gunID);
    if (weaponViewContainer && row != nullptr) {
        weaponViewContainer->ShowModel(row->Prefab);
    }
    SubscribeAllEvent();
    SetText(weaponShopMenu->panel.gunNameText, LobbyText(fmt::format("gun.{}", gunID)));
    SetShown(ownedLabel, IsOwned());
    auto required = AdsGunRules::AdsRequiredToUnlock(gunID);
    // With 5 videos required, 4 watched keep the ads-gun view and 5 end it. An ads gun without a
    // required count keeps the view whatever the total.
    if (!IsAdsGun() || (required && *required <= UserData::TotalGunAdsWatched().Value())) {
        weaponShopMenu->HideAdsGun();
    } else {
        weaponShopMenu->ShowAdsGun();
    }
    ShowCurrentLevelInfo();
    ShowUpgradeInfo();
    // Has to follow ShowUpgradeInfo: both switch the upgrade button, and the upgrade state should
    // have the last word.
    ShowUnlockAndUpgrade(gunUpgrader->CheckUpgradeState());
    // Runs after the final figures were written, so the counting animation is not overwritten by
    // plain text.
    CheckParamChanged();
    RecordPreviousLoadout();
    if (OnSelected) {
        OnSelected(gunID);
    }
}

void GunStatDisplay::RecordPreviousLoadout() {
    // The slot's gun is what a trial gives back, so a trial gun is never recorded: neither when it is
    // the card shown nor when it sits in the slot.
    auto* slot = Loadout::Equipped(gunType);
    int trial = UserData::CurrentTryGun().Value();
    // A trial id of 0 means no trial. Without the test for 0, a slot holding 0 would match it and
    // be skipped. For example, with no trial running, showing an owned gun 7 while the slot holds
    // 4 records 4 as the previous gun.
    if (slot == nullptr || !IsOwned() || gunID == trial || (trial != 0 && slot->Value() == trial)) {
        return;
    }
    Loadout::Previous(gunType)->SetValue(slot->Value());
    for (auto type : {GunType::Main, GunType::Melee, GunType::Special, GunType::Heavy}) {
        Loadout::Previous(type)->Raise();
    }
}

// Plain assignment replaces the callbacks of the card drawn before, so one press on the shared
// panel acts on one card. Adding them up instead would let a single press buy or equip several
// guns.
void GunStatDisplay::SubscribeAllEvent() {
    weaponShopMenu->OnUnlockByGold = Route(this, &GunStatDisplay::OnUnlockByGold);
    weaponShopMenu->OnUnlockByDiamond = Route(this, &GunStatDisplay::OnUnlockByDiamond);
    weaponShopMenu->OnUnlockByAds = Route(this, &GunStatDisplay::OnUnlockByAds);
    weaponShopMenu->OnUpgrade = Route(this, &GunStatDisplay::OnUpgradeButtonClicked);
    weaponShopMenu->OnEquip = Route(this, &GunStatDisplay::OnEquipButtonClicked);
}

void GunStatDisplay::ShowCurrentLevelInfo() {
    auto& panel = weaponShopMenu->panel;
    auto current = gunUpgrader->CurrentUpgradeConfig();
    SetText(panel.gunLevelText, LevelText(gunUpgrader->GunLevel()));
    SetText(panel.damageText, ProjectUtils::MoneyToString(current.Damage));
    SetText(panel.fireRateText, ProjectUtils::MoneyToString(current.FireRateInRpm));
    SetText(panel.clipSizeText, ProjectUtils::MoneyToString(current.ClipSize));
    SetText(panel.reloadText, GunStats::ReloadText(current.ReloadTime));
    const auto* row = ConfigRow(gunID);
    bool unlimited = row != nullptr && row->UnlimitedAmmo;
    SetText(panel.ammoText, ProjectUtils::MoneyToString(current.TotalAmmoInWave));
    // The ammo figure and the infinity label exclude each other: exactly one is switched on,
    // depending on the gun's table row.
    SetShown(panel.ammoText, !unlimited);
    SetShown(panel.infinityLabel, unlimited);
    // A blade has no magazine and never reloads; its table rows hold fillers (999, 0 ms) that read as a
    // fault, so those two rows are left out for melee weapons.
    bool melee = gunType == GunType::Melee;
    SetShown(panel.clipSize.row, !melee);
    SetShown(panel.reload.row, !melee);
    UpdateGunStatsBar();
}

void GunStatDisplay::UpdateGunStatsBar() {
    auto& panel = weaponShopMenu->panel;
    auto current = gunUpgrader->CurrentUpgradeConfig();
    auto next = gunUpgrader->NextUpgradeConfig();
    // The best figures come from guns of the same type, so a bar is not measured against other
    // kinds of weapon. The reload bar is given no best figure.
    auto best = GunStats::BestOfType(gunType);
    GunStats::ShowBar(panel.damage, current.Damage, next.Damage, best.Damage, maxWidth, false);
    GunStats::ShowBar(panel.fireRate, current.FireRateInRpm, next.FireRateInRpm, best.FireRateInRpm, maxWidth,
                      false);
    GunStats::ShowBar(panel.clipSize, current.ClipSize, next.ClipSize, best.ClipSize, maxWidth, false);
    GunStats::ShowBar(panel.ammo, current.TotalAmmoInWave, next.TotalAmmoInWave, best.TotalAmmoInWave,
                      maxWidth, true);
    GunStats::ShowReloadBar(panel.reload, current.ReloadTime, next.ReloadTime, maxWidth);
}

void GunStatDisplay::ShowUpgradeInfo() {
    auto& panel = weaponShopMenu->panel;
    // The unlock prices are read from the original configuration, so they do not move with the
    // gun's level, while the upgrade price belongs to the next level.
    auto first = gunUpgrader->OriginalConfig();
    SetText(panel.unlockGoldPriceText, ProjectUtils::MoneyToString(first.GoldPrice));
    SetText(panel.unlockDiamondPriceText, ProjectUtils::MoneyToString(first.DiamondPrice));
    // At the top level the next level equals the current one, for example 10 and 10; the price is
    // then blank and the button hidden.
    bool more = gunUpgrader->GunLevel() < gunUpgrader->NextGunLevel();
    SetText(panel.upgradePriceText,
            more ? ProjectUtils::MoneyToString(gunUpgrader->NextUpgradeConfig().GoldPrice) : std::string());
    SetShown(panel.upgradeButton, more);
}

// Chooses one of four panels. The ad store's own steps come first and apply only to a gun at level
// 0; all other cases follow the upgrade state.
void GunStatDisplay::ShowUnlockAndUpgrade(GunUpgradeState state) {
    auto& panel = weaponShopMenu->panel;
    auto showOnly = [&panel](const engine::Ref<engine::GameObject>& shown) {
        for (const auto* each :
             {&panel.tryAdsPanel, &panel.claimPanel, &panel.unlockPanel, &panel.upgradePanel}) {
            SetShown(*each, *each == shown);
        }
    };
    if (AdsGunRules::IsAdsStore() && gunUpgrader->GunLevel() == 0) {
        // Without a weapon list, or without a record for this gun, the gun counts as not tried and
        // the trial is offered.
        auto tried = UserData::WeaponList().Value() ? UserData::WeaponList().Value()->IsTriedAdsGun(gunID)
                                                    : std::nullopt;
        if (!tried.value_or(false)) {
            showOnly(panel.tryAdsPanel);
            SetText(panel.txtDesc, LobbyText("common.trynow"));
            SetShown(panel.btnTryAds, true);
            SetShown(panel.btnClaim, false);
            return;
        }
        auto required = AdsGunRules::AdsRequiredToUnlock(gunID);
        // With 3 videos required, 3 watched open the claim panel. With 2 the code falls through to
        // the ordinary panels below.
        if (required && UserData::TotalGunAdsWatched().Value() >= *required) {
            showOnly(panel.claimPanel);
            return;
        }
    }
    if (state == GunUpgradeState::Locked || state == GunUpgradeState::Unlockable) {
        showOnly(panel.unlockPanel);
        ShowUnlock(state);
    } else {
        showOnly(panel.upgradePanel);
        ShowUpgrade(state);
        ShowEquipButton();
    }
}

void GunStatDisplay::ShowUnlock(GunUpgradeState state) {
    auto& panel = weaponShopMenu->panel;
    bool locked = state == GunUpgradeState::Locked;
    SetShown(panel.iconLockUnlock, locked);
    SetUsable(panel.unlockByGoldButton, !locked);
    // The diamond button stays usable: a gun can be bought with diamonds before its day.
    const auto* row = ConfigRow(gunID);
    // An ads gun shows the video text even while locked. Otherwise a locked gun names its day: an
    // UnlockOnMission of 4 reads as day 5, because DayToUnlock adds one.
    std::string label = IsAdsGun() ? LobbyText("gunstore.watchadstounlock")
                        : locked   ? DayToUnlock(row != nullptr ? row->UnlockOnMission : 0)
                                   : LobbyText("common.buynow");
    SetText(panel.unlockLabelText, label);
}

void GunStatDisplay::ShowUpgrade(GunUpgradeState state) {
    auto& panel = weaponShopMenu->panel;
    bool max = state == GunUpgradeState::Max;
    SetShown(panel.upgradeButton, !max);
    SetShown(panel.maxText, false);
    SetShown(panel.maxButton, max);
    // At the maximum the upgrade button is hidden, so its lock icon, state and label need no
    // update.
    if (max) {
        return;
    }
    // The next level exists but its day has not come. The button stays visible but unusable, and
    // its label says what is missing; an UnlockLevel of 6 reads as day 7.
    bool waiting = state == GunUpgradeState::Unupgradeable;
    SetShown(panel.iconLockUpgrade, waiting);
    SetUsable(panel.upgradeButton, !waiting);
    std::string label = !waiting     ? LobbyText("common.upgrade")
                        : IsAdsGun() ? LobbyText("gunstore.watchadstounlock")
                                     : DayToUnlock(gunUpgrader->NextUpgradeConfig().UnlockLevel);
    SetText(panel.upgradeLabelText, label);
}

void GunStatDisplay::ShowEquipButton() {
    auto* slot = Loadout::Equipped(gunType);
    // A type without a loadout slot leaves the equip buttons and the label as they were.
    if (slot == nullptr) {
        return;
    }
    bool equipped = slot->Value() == gunID;
    SetShown(weaponShopMenu->panel.equipButton, !equipped);
    SetShown(weaponShopMenu->panel.hasEquippedButton, equipped);
    SetShown(equippedLabel, equipped);
}

// Compares the stored baseline with the current figures and lets the changed ones count up one
// after another. The variable chars adds up the text lengths so far and serves as the clock, at
// 0.1 seconds a character. If two figures change and each difference is two characters long, the
// first runs from 0 to 0.2 seconds and the second from 0.2 to 0.4. Unchanged figures take no time.
void GunStatDisplay::CheckParamChanged() {
    auto current = gunUpgrader->CurrentUpgradeConfig();
    auto& panel = weaponShopMenu->panel;
    auto* effects = UIPostEffectController::Instance();
    int chars = 0;
    auto count = [&](const engine::Ref<engine::UiText>& text, int from, int to) {
        if (from == to || !text) {
            return;
        }
        int length = static_cast<int>(ProjectUtils::MoneyToString(to - from).size());
        if (effects != nullptr) {
            effects->AnimUIText(*text, from, to, cacheTextColor, length * 0.1f, chars * 0.1f);
        }
        // Advances even without an effects controller, so the later figures and sounds keep their
        // timing.
        chars += length;
    };
    count(panel.damageText, oldGunUpgradeData.Damage, current.Damage);
    count(panel.fireRateText, oldGunUpgradeData.FireRateInRpm, current.FireRateInRpm);
    count(panel.clipSizeText, oldGunUpgradeData.ClipSize, current.ClipSize);
    if (oldGunUpgradeData.ReloadTime != current.ReloadTime && panel.reloadText) {
        // The reload reads in seconds while it counts, as it does at rest.
        int length = static_cast<int>(GunStats::ReloadText(current.ReloadTime).size()) - 1;
        GunStats::CountReload(*panel.reloadText, oldGunUpgradeData.ReloadTime, current.ReloadTime,
                              length * 0.1f, chars * 0.1f);
        chars += length;
    }
    count(panel.ammoText, oldGunUpgradeData.TotalAmmoInWave, current.TotalAmmoInWave);
    // A total of 0 means that nothing changed, so merely selecting a card plays neither the level
    // pop nor the sounds. Otherwise the pop starts when the last figure ends.
    if (chars > 0 && panel.gunLevelText) {
        GunStats::PopLevel(*panel.gunLevelText, oldGunUpgradeData.GunLevel, gunUpgrader->GunLevel(),
                           animColor, cacheTextColor, chars * 0.1f);
    }
    if (chars > 0) {
        // The upgrade hums while the figures count up, and the level's pop lands on the last one.
        UISoundManager::Cue(&UISoundManager::PlayClickAccept);
        UISoundManager::Cue(&UISoundManager::PlayEnterGame, chars * 0.1f);
        UISoundManager::Cue(&UISoundManager::PlayUpgrade, 0, chars * 0.1f);
    }
}

// Called after a successful unlock. A new gun is equipped at once, through the shop menu's button
// handler and not this card's own.
void GunStatDisplay::Unlocked() {
    UISoundManager::Cue(&UISoundManager::PlayClickAccept);
    UISoundManager::Cue(&UISoundManager::PlayEnterGame, 0.051f);
    weaponShopMenu->OnEquipButtonClicked();
}

void GunStatDisplay::UnlockByCurrency(bool gold) {
    // Gold waits for the gun's day whatever state the button shows; diamonds do not.
    if (gold && gunUpgrader->CheckUpgradeState() == GunUpgradeState::Locked) {
        return;
    }
    // Taken before the purchase: afterwards both sets of figures would be equal and nothing would
    // count up.
    oldGunUpgradeData = gunUpgrader->CurrentUpgradeConfig();
    bool bought = gold ? gunUpgrader->UpgradeByGold() : gunUpgrader->UpgradeByDiamond();
    // Redraws after a refused purchase as well; the refusal is handled below.
    ShowGunStat();
    if (bought) {
        // The trial has to end before the gun is equipped, so that it goes into its slot as the
        // player's own.
        TrialGun::KeepIfTrial(gunID);
        Unlocked();
        return;
    }
    UISoundManager::Cue(&UISoundManager::PlayClickCancel);
    auto first = gunUpgrader->OriginalConfig();
    auto* ui = BattleUiManager::Instance();
    if (ui == nullptr) {
        return;
    }
    // The purchase was refused, but the offer opens only if the balance is really short; a refusal
    // for another reason ends with the cancel sound. With 300 gold and a price of 500, the full
    // 500 is passed on, not the missing 200.
    if (gold && UserData::Gold().Value() < first.GoldPrice) {
        ui->ShowGoldOffer(first.GoldPrice);
    } else if (!gold && UserData::Diamond().Value() < first.DiamondPrice) {
        ui->ShowDiamondOffer(first.DiamondPrice);
    }
}

// Keeps the order of the currency path, baseline first and redraw after, but has no price to check
// and so leads to no currency offer.
void GunStatDisplay::OnUnlockByAds() {
    oldGunUpgradeData = gunUpgrader->CurrentUpgradeConfig();
    gunUpgrader->UpgradeByAds();
    ShowGunStat();
    Unlocked();
}

void GunStatDisplay::OnUpgradeButtonClicked() {
    int price = gunUpgrader->NextUpgradeConfig().GoldPrice;
    // Missing gold is dealt with before anything is tried, so a refusal further down gets only the
    // cancel sound and no offer.
    if (UserData::Gold().Value() < price) {
        if (auto* ui = BattleUiManager::Instance()) {
            ui->ShowGoldOffer(price);
        }
        return;
    }
    oldGunUpgradeData = gunUpgrader->CurrentUpgradeConfig();
    bool upgraded = gunUpgrader->UpgradeByGold();
    if (upgraded) {
        // Paying for the trial gun makes it the player's: the trial ends and the gun stays.
        TrialGun::KeepIfTrial(gunID);
    }
    // Follows the end of the trial, because the redraw records the previous loadout and that step
    // skips a gun on trial.
    ShowGunStat();
    if (!upgraded) {
        UISoundManager::Cue(&UISoundManager::PlayClickCancel);
        return;
    }
    // The panel already shows the new level here. The accept sound, the quest events and the new
    // baseline wait in FinishUpgrade until the interstitial step calls back.
    AdFlows::RunAfterPacedInterstitial("GUN_UPGRADE", [self = engine::Ref<GunStatDisplay>(this)] {
        if (self) {
            self->FinishUpgrade();
        }
    });
}

void GunStatDisplay::FinishUpgrade() {
    UISoundManager::Cue(&UISoundManager::PlayClickAccept);
    // Read after the purchase, so the quests are told the level just reached.
    int level = gunUpgrader->CurrentUpgradeConfig().GunLevel;
    AdFlows::QuestEvent("UpgradeXGunToLevelY", gunID, level);
    AdFlows::QuestEvent("UpgradeGunXTime", gunID, level);
    // Moves the baseline up to the new figures, so the next redraw does not count the same upgrade
    // again.
    oldGunUpgradeData = gunUpgrader->CurrentUpgradeConfig();
}

void GunStatDisplay::OnEquipButtonClicked() {
    if (auto* slot = Loadout::Equipped(gunType)) {
        slot->SetValue(gunID);
    }
    // Refreshes the buttons directly, without relying on the slot's subscription to do it.
    ShowEquipButton();
}

} // namespace Grimhollow
