#include "lobby/popups/UnlockWeaponMenu.h"

#include "data/tables/GunConfig.h"
#include "data/texts/Localization.h"
#include "lobby/LobbyText.h"
#include "lobby/offers/AdFlows.h"
#include "lobby/shop/WeaponViewContainer.h"
#include "ui/BattleUiManager.h"

#include <fmt/format.h>

namespace Grimhollow {

namespace {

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
        return "None";
    }
}

} // namespace

void UnlockWeaponMenu::Show(int unlockedWeaponId) {
    UiScreen::Show();
    auto guns = Tolvane::GunConfig::Instance();
    auto row = guns ? guns->Index_GunID.find(unlockedWeaponId) : decltype(guns->Index_GunID.end()){};
    if (!guns || row == guns->Index_GunID.end()) {
        return;
    }
    if (weaponView) {
        weaponView->ShowModel(row->second->Prefab);
    }
    gunNameKey = fmt::format("gun.{}", row->second->GunID);
    ShowName();
    // The kind reads the same in every language, as the slot names on the weapons do.
    if (txtGunType) {
        txtGunType->SetText(KindName(row->second->GunType));
    }
}

void UnlockWeaponMenu::OnCreated() {
    languageHook_ = Ultility::Localization::Localization::Instance().OnChangeLocalization.Connect(
        [self = engine::Ref<UnlockWeaponMenu>(this)] {
            if (self) {
                self->ShowName();
            }
        });
}

void UnlockWeaponMenu::OnDestroyed() {
    Ultility::Localization::Localization::Instance().OnChangeLocalization.Disconnect(languageHook_);
}

void UnlockWeaponMenu::ShowName() {
    if (txtGunName && !gunNameKey.empty()) {
        txtGunName->SetText(LobbyText(gunNameKey));
    }
}

void UnlockWeaponMenu::Hide() {
    AdFlows::RunAfterPacedInterstitial("GUN_BUY", [self = engine::Ref<UnlockWeaponMenu>(this)] {
        if (self) {
            self->Close();
        }
    });
}

void UnlockWeaponMenu::Close() {
    UiScreen::Hide();
    BattleUiManager::SetCurrentScreen(BattleUiManager::PrevScreen);
    if (auto* ui = BattleUiManager::Instance()) {
        ui->RemoveUnLockWeaponPanel(this);
    }
}

} // namespace Grimhollow
