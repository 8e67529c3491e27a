#pragma once

#include <string>
#include <vector>

namespace Grimhollow::Config {

/// Whether interstitials may be shown at one placement.
struct InterstitialMenuData {
    std::string menuName; ///< a placement name such as "BATTLE_START"
    bool isOpen = false;
};

/// The pacing of interstitial ads.
struct InterstitialAdsData {
    std::vector<InterstitialMenuData> interstitialList;
    int maxRewardedSkip = 5;       ///< the skip-count gate opens above this many skipped reward offers
    int maxInterstitialPerDay = 5; ///< interstitials a day
    int waitTime = 20;             ///< seconds of real time between two interstitials
    int session = 2;               ///< interstitials only from the session after this one
};

} // namespace Grimhollow::Config
