/*
 * Turns a change source into text through a table indexed by the enumeration's value, so both must
 * keep the same order.
 */
#include "data/economy/ResourceChangeSource.h"

#include <array>

namespace Grimhollow {

std::string NameOf(ResourceChangeSource source) {
    static constexpr std::array<const char*, 10> Names = {
        "WinBattle", "WinBattleAds", "FarmBattle",   "FarmBattleAds", "UpgradeGun",
        "Iap",       "BattlePass",   "RefillEnergy", "StoreAds",      "Other"};
    // A negative value wraps to a huge index and so also falls back to its number: -1 gives "-1".
    auto index = static_cast<std::size_t>(source);
    return index < Names.size() ? Names[index] : std::to_string(static_cast<int>(source));
}

} // namespace Grimhollow
