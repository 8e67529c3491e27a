#pragma once

#include <string>

namespace Grimhollow {

/// Why gold or diamonds changed; analytics receives the member's name.
enum class ResourceChangeSource {
    WinBattle = 0,
    WinBattleAds = 1,
    FarmBattle = 2,
    FarmBattleAds = 3,
    UpgradeGun = 4,
    Iap = 5,
    BattlePass = 6,
    RefillEnergy = 7,
    StoreAds = 8,
    Other = 9
};

/// The member's name ("WinBattle"); the number as text for a value outside the enumeration.
std::string NameOf(ResourceChangeSource source);

} // namespace Grimhollow
