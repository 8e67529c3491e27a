#pragma once

#include <array>
#include <vector>

namespace Grimhollow {

/// The reward-multiplier bar's tuning of the game configuration in force.
struct LuckyWheelConfigData {
    /// Multipliers m1, m2, m3 of each ad-behaviour class 0 to 2.
    std::vector<std::array<int, 3>> LuckyWheel;
    int WavesBeforeEnable = 0;
    float TimeUntilSkipButton = 0; ///< seconds
};

/// The player's ad-behaviour class and the multipliers it earns. Only what the screens call so far.
class UserClassification {
public:
    static const LuckyWheelConfigData& LuckyWheelConfig();
    /// m1, m2, m3 of the player's class; zeros for a class outside 0 to 2.
    static std::array<int, 3> GetLuckyWheelValue();
    static void WatchAd();
    static void MissAd();
};

} // namespace Grimhollow
