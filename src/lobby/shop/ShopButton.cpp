/*
 * Polls the four equipped guns every frame and switches the badge to match, so a change of gold,
 * level or loadout shows without any subscription.
 */
#include "lobby/shop/ShopButton.h"

#include "data/UserData.h"
#include "data/weapons/GunUpgrader.h"
#include "engine/scene/GameObject.h"
#include "lobby/shop/GunStats.h"
#include "lobby/shop/Loadout.h"

namespace Grimhollow {

void ShopButton::OnUpdate() {
    if (notificationIcon) {
        bool lit = HasUpgradableGun();
        // SetActive is called only on a change, not every frame.
        if (notificationIcon->ActiveSelf() != lit) {
            notificationIcon->SetActive(lit);
        }
    }
}

bool ShopButton::HasUpgradableGun() {
    for (auto type : {GunType::Main, GunType::Melee, GunType::Special, GunType::Heavy}) {
        if (CanUpgrade(Loadout::Equipped(type)->Value())) {
            return true;
        }
    }
    return false;
}

bool ShopButton::CanUpgrade(int gunId) {
    if (gunId <= 0) {
        return false;
    }
    // Creates an empty entry on first use. While it stays empty, as for a gun without rows, each
    // call searches again.
    auto& upgrader = upgraders_[gunId];
    if (!upgrader) {
        upgrader = GunStats::UpgraderOf(gunId, gameObject());
    }
    if (!upgrader || upgrader->CheckUpgradeState() != GunUpgradeState::Upgradable ||
        upgrader->GunLevel() >= upgrader->NextGunLevel()) {
        return false;
    }
    // Gold equal to the price is enough.
    return UserData::Gold().Value() >= upgrader->NextUpgradeConfig().GoldPrice;
}

} // namespace Grimhollow
