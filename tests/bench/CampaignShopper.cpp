#include "CampaignShopper.h"

#include "data/UserData.h"
#include "data/tables/GunConfig.h"
#include "data/weapons/GunUpgrader.h"
#include "engine/scene/World.h"
#include "lobby/shop/Loadout.h"

#include <algorithm>
#include <map>
#include <vector>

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

/// The day from which a weapon can be bought; 0 for one owned from the start.
int Arrival(int gunId) {
    const auto* row = Row(gunId);
    return row == nullptr || row->UnlockOnDefault ? 0 : row->UnlockOnMission;
}

/// A weapon that comes later is meant to outdo the slot's earlier ones: a new one replaces what the slot
/// holds when it arrived later. The newest weapon on sale is bought first.
bool UnlockOne(const std::map<int, GunUpgrader*>& upgraders) {
    std::vector<std::pair<int, GunUpgrader*>> newestFirst;
    for (auto& [gunId, upgrader] : upgraders) {
        newestFirst.emplace_back(Arrival(gunId), upgrader);
    }
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [arrival, upgrader] : newestFirst) {
        const auto* row = Row(upgrader->GunId);
        if (row == nullptr || upgrader->CheckUpgradeState() != GunUpgradeState::Unlockable ||
            upgrader->NextUpgradeConfig().GoldPrice > Grimhollow::UserData::Gold().Value() ||
            !upgrader->UpgradeByGold()) {
            continue;
        }
        if (auto* slot = Grimhollow::Loadout::Equipped(row->GunType);
            slot != nullptr && Arrival(slot->Value()) < arrival) {
            slot->SetValue(upgrader->GunId);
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
