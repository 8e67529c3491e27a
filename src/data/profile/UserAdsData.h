#pragma once

#include "data/UserData.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Grimhollow {

/// The daily ad counters and the battle-pass ad quests already watched (profile key "AdsData"). Every
/// operation that changes the record publishes the profile value, so the change is saved at once.
struct UserData::UserAdsData {
    int UserType = 0;       ///< ad class 0, 1 or 2, set by the classification
    int ConsecutiveAds = 0; ///< reward offers taken in a row (positive) or missed in a row (negative)
    int AdsEnergyRemain = 0;
    int AdsGoldRemain = 0;
    int AdsDiamondRemain = 0;
    int currentInterstitialPerDay = 0;
    int currentRewardedSkip = 0; ///< reward offers skipped since the last interstitial
    std::vector<std::string> listWatchedAdsFree;
    std::vector<std::string> listWatchedAdsPremium;

    bool IsInWatchedAdsFree(const std::string& id) const;
    bool IsInWatchedAdsPremium(const std::string& id) const;
    void AddFreeAdsWatched(const std::string& id);
    void AddPremiumAdsWatched(const std::string& id);
    void ClearWatchedAdsQuest();
    void SetUserType(int type);
    void SetConsecutiveAds(int count);
    void SetDefaultAds(int energy, int gold, int diamond);
    void WatchAdsEnergy();
    void WatchAdsGold();
    void WatchAdsDiamond();
    void SkipAdsRewarded();
    void WatchInterstitialAds();
    void SetDefaultInterstitialPerDay();

private:
    static void Publish();
};

void to_json(nlohmann::ordered_json& json, const UserData::UserAdsData& data);
void from_json(const nlohmann::json& json, UserData::UserAdsData& data);

} // namespace Grimhollow
