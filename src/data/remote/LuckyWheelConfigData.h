#pragma once

#include <vector>

namespace Grimhollow::Config {

/// The reward-multiplier bar and the ad-behaviour classification that picks its multipliers.
struct LuckyWheelConfigData {
    struct LuckyWheelValue {
        std::vector<int> Multiply; ///< the first three are the bar's values
    };

    std::vector<LuckyWheelValue> LuckyWheel; ///< one row per user type 0, 1, 2
    std::vector<int> TippingPoints;          ///< [0] and [1]: ConsecutiveAds thresholds of types 1 and 2
    int WavesBeforeEnable = 0;               ///< the bar is offered once the day number passes this
    float TimeUntilSkipButton = 0;           ///< seconds before plain "next" shows beside the bar
};

} // namespace Grimhollow::Config
