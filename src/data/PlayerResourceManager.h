#pragma once

#include <cstdint>

namespace Grimhollow {

/// Where a change of gold or diamonds came from, as tracking reports it.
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
    Other = 9,
};

/// The one place where gold, diamonds and energy are earned and spent. Only what the screens call is
/// declared here so far.
class PlayerResourceManager {
public:
    static void IncreaseGold(std::int64_t value, ResourceChangeSource changeSource, bool newScreen = false);
};

} // namespace Grimhollow
