#include "CampaignShopper.h"

#include "data/UserData.h"
#include "data/tables/GunConfig.h"
#include "data/weapons/GunUpgrader.h"
#include "engine/scene/World.h"
#include "lobby/shop/Loadout.h"

#include <algorithm>
#include <map>

namespace bench {
namespace {

using Grimhollow::GunUpgrader;
using Grimhollow::GunUpgradeState;

/// One upgrader a weapon (the rack and the shop both carry them).
std::map<int, GunUpgrader*> Upgraders() {
    std::map<int, GunUpgrader*> byGun;
    for (auto& upgrader : engine::World::Get().FindObjectsOfType<GunUpgrader>(true)) {
        byGun.emplace(upgrader->GunId, upgrader.Get());
    }
    return byGun;
}

const Tolvane::GunConfigData* Row(int gunId) {
    auto& guns = Tolvane::GunConfig::Instance();
    if (!guns) {
        return nullptr;
    }
    auto found = guns->Index_GunID.find(gunId);
    return found == guns->Index_GunID.end() ? nullptr : found->second;
}

/// Later weapons of a slot are the stronger ones: a new one replaces what the slot holds.
bool UnlockOne(const std::map<int, GunUpgrader*>& upgraders) {
    for (auto it = upgraders.rbegin(); it != upgraders.rend(); ++it) {
        GunUpgrader& upgrader = *it->second;
        const auto* row = Row(it->first);
        if (row == nullptr || upgrader.CheckUpgradeState() != GunUpgradeState::Unlockable ||
            upgrader.NextUpgradeConfig().GoldPrice > Grimhollow::UserData::Gold().Value() ||
            !upgrader.UpgradeByGold()) {
            continue;
        }
        if (auto* slot = Grimhollow::Loadout::Equipped(row->GunType);
            slot != nullptr && slot->Value() < it->first) {
            slot->SetValue(it->first);
        }
        return true;
    }
    return false;
}

bool UpgradeCheapest(const std::map<int, GunUpgrader*>& upgraders) {
    GunUpgrader* cheapest = nullptr;
    for (auto& [gunId, upgrader] : upgraders) {
        bool equipped = Grimhollow::Loadout::IsEquipped(gunId);
        if (!equipped || upgrader->CheckUpgradeState() != GunUpgradeState::Upgradable ||
            upgrader->NextUpgradeConfig().GoldPrice > Grimhollow::UserData::Gold().Value()) {
            continue;
        }
        if (cheapest == nullptr ||
            upgrader->NextUpgradeConfig().GoldPrice < cheapest->NextUpgradeConfig().GoldPrice) {
            cheapest = upgrader;
        }
    }
    return cheapest != nullptr && cheapest->UpgradeByGold();
}

} // namespace

int CampaignShopper::Spend() {
    auto upgraders = Upgraders();
    int bought = 0;
    while (UnlockOne(upgraders) || UpgradeCheapest(upgraders)) {
        ++bought;
    }
    return bought;
}

} // namespace bench
