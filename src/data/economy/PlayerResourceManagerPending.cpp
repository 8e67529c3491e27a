// Stands in for the resource economy until the data layer lands: no trial, no allowance, no interstitial.
#include "data/economy/PlayerResourceManager.h"

namespace Grimhollow {

void PlayerResourceManager::ResetGunUnlockByTryAds() {}
void PlayerResourceManager::SetAdsRemainForFreeResource(bool) {}
void PlayerResourceManager::IsWatchingInterstitialAds(bool) {}
bool PlayerResourceManager::CanPlayInterstitialAdsUsingSkipCount(const std::string&) {
    return false;
}

} // namespace Grimhollow
