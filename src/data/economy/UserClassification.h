#pragma once

#include "data/remote/LuckyWheelConfigData.h"

#include <array>

namespace Grimhollow {

/// Sorts players by how they treat the battle result's reward offer, which picks the multipliers the
/// reward bar offers them. Holds no state: the class and the run of offers live in the saved ad data.
class UserClassification {
public:
    static Config::LuckyWheelConfigData LuckyWheelConfig();
    /// The bar's three multipliers for the player's class; zeros for a class the rules have no row for.
    static std::array<int, 3> GetLuckyWheelValue();
    /// The player took the multiplied reward.
    static void WatchAd();
    /// The player passed the multiplied reward by.
    static void MissAd();
};

} // namespace Grimhollow
