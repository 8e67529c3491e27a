/*
 * Looks up which guns are unlocked by videos and converts that list to and from JSON. Both lookups
 * scan from the front, so when an id is listed twice the earlier entry decides. Loading either
 * replaces the whole list or leaves it alone.
 */
#include "data/remote/AdsGunData.h"

#include "data/profile/RecordJson.h"

namespace Grimhollow::Config {

std::optional<int> AdsGunData::AdsRequired(int id) const {
    for (const GunInfo& gun : listAdsGuns) {
        if (gun.id == id) {
            return gun.adsRequired;
        }
    }
    return std::nullopt;
}

bool AdsGunData::IsAdsGun(int id) const {
    for (const GunInfo& gun : listAdsGuns) {
        if (gun.id == id) {
            return gun.isAdsGun;
        }
    }
    return false;
}

std::string AdsGunData::ToJSON() const {
    return nlohmann::ordered_json(*this).dump();
}

void to_json(nlohmann::ordered_json& json, const AdsGunData& data) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& gun : data.listAdsGuns) {
        list.push_back({{"id", gun.id}, {"isAdsGun", gun.isAdsGun}, {"adsRequired", gun.adsRequired}});
    }
    json = {{"listAdsGuns", list}};
}

void from_json(const nlohmann::json& json, AdsGunData& data) {
    auto list = json.find("listAdsGuns");
    if (list == json.end() || list->is_null()) {
        return;
    }
    // Reached only when the key holds a value, so an absent or null list keeps the current guns,
    // while an empty array removes them all. A value that is not an array makes get_ref throw.
    data.listAdsGuns.clear();
    for (const auto& entry : list->get_ref<const nlohmann::json::array_t&>()) {
        AdsGunData::GunInfo gun;
        detail::ReadMember(entry, "id", gun.id);
        detail::ReadMember(entry, "isAdsGun", gun.isAdsGun);
        detail::ReadMember(entry, "adsRequired", gun.adsRequired);
        data.listAdsGuns.push_back(gun);
    }
}

} // namespace Grimhollow::Config
