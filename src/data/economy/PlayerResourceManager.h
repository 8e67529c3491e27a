#pragma once

#include "framework/singletons/GlobalReference.h"

#include <string>

namespace Grimhollow {

/// Where gold, diamonds and energy are earned and spent by rule.
class PlayerResourceManager : public Tolvane::GlobalReference<PlayerResourceManager> {
public:
    /// Puts a one-battle trial gun back to level 0 and restores the equipped weapons.
    void ResetGunUnlockByTryAds();
    /// Refills the daily free-by-ad allowances on a new day.
    void SetAdsRemainForFreeResource(bool newDay);
    void IsWatchingInterstitialAds(bool);
    bool CanPlayInterstitialAdsUsingSkipCount(const std::string& name);
};

} // namespace Grimhollow
