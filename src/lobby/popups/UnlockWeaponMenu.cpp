/*
 * Shows a newly unlocked gun and closes after a possible interstitial. Show looks the gun up in
 * the table and stores its name key and kind, and ShowName draws them, again whenever the language
 * changes. Hide merely asks for the close; Close does it and has the UI manager remove this panel.
 */
#include "lobby/popups/UnlockWeaponMenu.h"

#include "data/tables/GunConfig.h"
#include "data/texts/Localization.h"
#include "lobby/LobbyText.h"
#include "lobby/offers/AdFlows.h"
#include "lobby/shop/WeaponViewContainer.h"
#include "ui/BattleUiManager.h"
#include "ui/audio/UISoundManager.h"

#include <fmt/format.h>

namespace Grimhollow {

namespace {

// The kind reads as the weapon's own class name, the same word in every language.
const char* KindName(GunType type) {
    switch (type) {
    case GunType::Main:
        return "Main";
    case GunType::Melee:
        return "Melee";
    case GunType::Special:
        return "Special";
    case GunType::Heavy:
        return "Heavy";
    default:
        return "";
    }
}

} // namespace

void UnlockWeaponMenu::Show(int unlockedWeaponId) {
    UiScreen::Show();
    auto guns = Tolvane::GunConfig::Instance();
    // Without a table the iterator is just a default value, so the next test checks guns first and
    // does not compare it.
    auto row = guns ? guns->Index_GunID.find(unlockedWeaponId) : decltype(guns->Index_GunID.end()){};
    if (!guns || row == guns->Index_GunID.end()) {
        return;
    }
    if (weaponView) {
        weaponView->ShowModel(row->second->Prefab);
    }
    // The key is kept instead of the finished text, so ShowName can look it up again in a new
    // language.
    gunNameKey = fmt::format("gun.{}", row->second->GunID);
    gunType = KindName(row->second->GunType);
    ShowName();
    // Just after the popup's entrance has begun, so that the two read as one moment.
    UISoundManager::Cue(&UISoundManager::PlayNewGunPopup, 0.2f);
}

void UnlockWeaponMenu::OnCreated() {
    languageHook_ = Ultility::Localization::Localization::Instance().OnChangeLocalization.Connect(
        [self = engine::Ref<UnlockWeaponMenu>(this)] {
            if (self) {
                self->ShowName();
            }
        });
}

// The signal belongs to a shared instance, so the hook is removed by its stored handle when the
// popup goes.
void UnlockWeaponMenu::OnDestroyed() {
    Ultility::Localization::Localization::Instance().OnChangeLocalization.Disconnect(languageHook_);
}

void UnlockWeaponMenu::ShowName() {
    // A language change before the first Show finds no key yet and leaves the name label alone.
    if (txtGunName && !gunNameKey.empty()) {
        txtGunName->SetText(LobbyText(gunNameKey));
    }
    if (txtGunType) {
        txtGunType->SetText(gunType);
    }
}

void UnlockWeaponMenu::Hide() {
    AdFlows::RunAfterPacedInterstitial("GUN_BUY", [self = engine::Ref<UnlockWeaponMenu>(this)] {
        if (self) {
            self->Close();
        }
    });
}

// Uses the base Hide, since this class's own would start the interstitial step again.
void UnlockWeaponMenu::Close() {
    UiScreen::Hide();
    BattleUiManager::SetCurrentScreen(BattleUiManager::PrevScreen);
    if (auto* ui = BattleUiManager::Instance()) {
        ui->RemoveUnLockWeaponPanel(this);
    }
}

} // namespace Grimhollow
