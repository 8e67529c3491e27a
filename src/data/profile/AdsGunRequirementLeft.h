#pragma once

#include "framework/context/TypeInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <map>

/// Videos still to watch per ad-unlocked weapon (profile key "AdsGunRequirementLeft"). Its users change
/// the dictionary directly and publish the profile value themselves.
struct AdsGunRequirementLeft {
    std::map<int, int> dictGunAdsRequired; ///< weapon id to videos left

    bool IsGunAds(int gunId) const { return dictGunAdsRequired.contains(gunId); }
};

void to_json(nlohmann::ordered_json& json, const AdsGunRequirementLeft& left);
void from_json(const nlohmann::json& json, AdsGunRequirementLeft& left);

TOLVANE_DECLARE_TYPE(AdsGunRequirementLeft)
