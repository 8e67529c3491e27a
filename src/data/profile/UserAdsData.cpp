/*
 * Changes the ad counters and the watched-quest lists, publishing the profile value after each
 * change, and converts the record to and from JSON. The fields are public, so code that writes one
 * directly must follow with a publishing call. The interstitial counters kept here are what the
 * resource manager's gates compare with their limits.
 */
#include "data/profile/UserAdsData.h"

#include "data/profile/RecordJson.h"
#include "framework/context/TypeInfoDefine.h"

#include <algorithm>

TOLVANE_DEFINE_RECORD_TYPE(Grimhollow::UserData::UserAdsData, "UserData.UserAdsData")

namespace Grimhollow {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Never goes below zero: 2 becomes 1, then 0, and then stays at 0.
void LowerToZero(int& allowance) {
    allowance = std::max(0, allowance - 1);
}

} // namespace

// Static: it raises the profile's value whichever record the caller changed, so changes belong on
// the record held there.
void UserData::UserAdsData::Publish() {
    UserData::AdsData().Raise();
}

bool UserData::UserAdsData::IsInWatchedAdsFree(const std::string& id) const {
    return Contains(listWatchedAdsFree, id);
}

bool UserData::UserAdsData::IsInWatchedAdsPremium(const std::string& id) const {
    return Contains(listWatchedAdsPremium, id);
}

// Adding a known id changes and publishes nothing. The free and premium lists are separate, so the
// same id can be in both.
void UserData::UserAdsData::AddFreeAdsWatched(const std::string& id) {
    if (!Contains(listWatchedAdsFree, id)) {
        listWatchedAdsFree.push_back(id);
        Publish();
    }
}

void UserData::UserAdsData::AddPremiumAdsWatched(const std::string& id) {
    if (!Contains(listWatchedAdsPremium, id)) {
        listWatchedAdsPremium.push_back(id);
        Publish();
    }
}

void UserData::UserAdsData::ClearWatchedAdsQuest() {
    listWatchedAdsFree.clear();
    listWatchedAdsPremium.clear();
    Publish();
}

void UserData::UserAdsData::SetUserType(int type) {
    UserType = type;
    Publish();
}

// UserClassification sets UserType directly just before this call and relies on it to publish
// both.
void UserData::UserAdsData::SetConsecutiveAds(int count) {
    ConsecutiveAds = count;
    Publish();
}

// Stores all three before publishing once, so listeners do not see a half-reset day.
void UserData::UserAdsData::SetDefaultAds(int energy, int gold, int diamond) {
    AdsEnergyRemain = energy;
    AdsGoldRemain = gold;
    AdsDiamondRemain = diamond;
    Publish();
}

void UserData::UserAdsData::WatchAdsEnergy() {
    LowerToZero(AdsEnergyRemain);
    Publish();
}

void UserData::UserAdsData::WatchAdsGold() {
    LowerToZero(AdsGoldRemain);
    Publish();
}

void UserData::UserAdsData::WatchAdsDiamond() {
    LowerToZero(AdsDiamondRemain);
    Publish();
}

void UserData::UserAdsData::SkipAdsRewarded() {
    ++currentRewardedSkip;
    Publish();
}

// Counts towards the daily maximum and restarts the skip count, so the skip gate needs a fresh run
// of skipped offers before it opens again.
void UserData::UserAdsData::WatchInterstitialAds() {
    ++currentInterstitialPerDay;
    currentRewardedSkip = 0;
    Publish();
}

// Resets the daily count only; the run of skipped offers carries on.
void UserData::UserAdsData::SetDefaultInterstitialPerDay() {
    currentInterstitialPerDay = 0;
    Publish();
}

void to_json(nlohmann::ordered_json& json, const UserData::UserAdsData& data) {
    json = {{"UserType", data.UserType},
            {"ConsecutiveAds", data.ConsecutiveAds},
            {"AdsEnergyRemain", data.AdsEnergyRemain},
            {"AdsGoldRemain", data.AdsGoldRemain},
            {"AdsDiamondRemain", data.AdsDiamondRemain},
            {"currentInterstitialPerDay", data.currentInterstitialPerDay},
            {"currentRewardedSkip", data.currentRewardedSkip},
            {"listWatchedAdsFree", data.listWatchedAdsFree},
            {"listWatchedAdsPremium", data.listWatchedAdsPremium}};
}

// Members missing from the text keep their current values. The names must match those in to_json,
// or a saved value would be silently dropped.
void from_json(const nlohmann::json& json, UserData::UserAdsData& data) {
    using detail::ReadMember;
    ReadMember(json, "UserType", data.UserType);
    ReadMember(json, "ConsecutiveAds", data.ConsecutiveAds);
    ReadMember(json, "AdsEnergyRemain", data.AdsEnergyRemain);
    ReadMember(json, "AdsGoldRemain", data.AdsGoldRemain);
    ReadMember(json, "AdsDiamondRemain", data.AdsDiamondRemain);
    ReadMember(json, "currentInterstitialPerDay", data.currentInterstitialPerDay);
    ReadMember(json, "currentRewardedSkip", data.currentRewardedSkip);
    ReadMember(json, "listWatchedAdsFree", data.listWatchedAdsFree);
    ReadMember(json, "listWatchedAdsPremium", data.listWatchedAdsPremium);
}

} // namespace Grimhollow
