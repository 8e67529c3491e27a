/*
 * Reads and raises one weapon's saved level, takes payment for it and works out the state the shop
 * shows. Queries go back to the saved list through GunLevel, so there is no second copy of the
 * level to keep in step. A purchase checks level and balance, pays, then calls LevelUp, which
 * saves the level and runs the gunUpgraded callback; tracking comes last and so reports the level
 * after the purchase.
 */
#include "data/weapons/GunUpgrader.h"

#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/profile/WeaponList.h"
#include "data/tables/GunConfig.h"
#include "engine/core/Log.h"
#include "services/tracking/TolProjectTrackingTemplates.h"

#include <algorithm>

namespace Grimhollow {

int GunUpgrader::GunLevel() const {
    auto list = UserData::WeaponList().Value();
    int saved = list ? list->GetWeapon(GunId).level : 0;
    // With three rows a saved 5 reads as 3; with no rows the result is 0.
    return std::clamp(saved, 0, static_cast<int>(Upgrades.size()));
}

void GunUpgrader::GunLevel(int level) {
    auto list = UserData::WeaponList().Value();
    if (!list || list->GetWeapon(GunId).level == level) {
        return;
    }
    list->SetWeaponLevel(GunId, level);
    UserData::WeaponList().Raise();
}

int GunUpgrader::NextGunLevel() const {
    int level = GunLevel();
    // At the top the same level comes back, which callers detect as GunLevel() >= next: of three
    // rows, 2 gives 3 and 3 gives 3.
    return level < static_cast<int>(Upgrades.size()) ? level + 1 : level;
}

Tolvane::GunUpgradeConfigData GunUpgrader::Row(int level) const {
    if (Upgrades.empty()) {
        return {};
    }
    return Upgrades[std::clamp(level, 1, static_cast<int>(Upgrades.size())) - 1];
}

void GunUpgrader::LevelUp() {
    GunLevel(GunLevel() + 1);
    if (gunUpgraded) {
        gunUpgraded();
    }
}

bool GunUpgrader::UpgradeByGold() {
    int next = NextGunLevel();
    int price = NextUpgradeConfig().GoldPrice;
    if (GunLevel() >= next || UserData::Gold().Value() < price) {
        return false;
    }
    if (auto* resources = PlayerResourceManager::Instance()) {
        resources->ConsumeGold(price, ResourceChangeSource::UpgradeGun);
    } else {
        UserData::Gold().SetValue(UserData::Gold().Value() - price);
    }
    LevelUp();
    Tolvane::Tracking::TolProjectTrackingTemplates::TrackUpgrade(PlayerResourceManager::GoldId, GunId,
                                                                 GunLevel(), price);
    return true;
}

bool GunUpgrader::UpgradeByDiamond() {
    int next = NextGunLevel();
    int price = NextUpgradeConfig().DiamondPrice;
    if (GunLevel() >= next || UserData::Diamond().Value() < price) {
        return false;
    }
    UserData::Diamond().SetValue(UserData::Diamond().Value() - price);
    LevelUp();
    Tolvane::Tracking::TolProjectTrackingTemplates::TrackUpgrade(PlayerResourceManager::DiamondId, GunId,
                                                                 GunLevel(), price);
    return true;
}

void GunUpgrader::UpgradeByAds() {
    LevelUp();
}

GunUpgradeState GunUpgrader::CheckUpgradeState() const {
    int wave = UserData::CurrentWave().Value();
    auto guns = Tolvane::GunConfig::Instance();
    // The empty iterator only gives the conditional a second operand; the test below checks `guns`
    // first, so it is not compared.
    auto row = guns ? guns->Index_GunID.find(GunId) : decltype(guns->Index_GunID.end()){};
    if (!guns || row == guns->Index_GunID.end()) {
        engine::Log::Error("Gun {} is not in GunConfig", GunId);
        return GunUpgradeState::Locked;
    }
    // The mission lock holds only at level 0, so an owned weapon is not locked again by a lower
    // wave.
    if (wave < row->second->UnlockOnMission && GunLevel() == 0) {
        return GunUpgradeState::Locked;
    }
    if (GunLevel() <= 0) {
        return GunUpgradeState::Unlockable;
    }
    // Tested before UnlockLevel, because at the top NextUpgradeConfig() repeats the current row.
    if (GunLevel() >= NextGunLevel()) {
        return GunUpgradeState::Max;
    }
    return wave < NextUpgradeConfig().UnlockLevel ? GunUpgradeState::Unupgradeable
                                                  : GunUpgradeState::Upgradable;
}

} // namespace Grimhollow
