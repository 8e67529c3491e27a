/*
 * Saves and restores the videos-left table as a JSON object whose keys are weapon ids, refusing
 * keys that are not whole decimal numbers.
 */
#include "data/profile/AdsGunRequirementLeft.h"

#include "framework/context/TypeInfoDefine.h"

#include <charconv>

TOLVANE_DEFINE_RECORD_TYPE(AdsGunRequirementLeft, "AdsGunRequirementLeft")

// Weapon ids are the member names, as decimal text.
void to_json(nlohmann::ordered_json& json, const AdsGunRequirementLeft& left) {
    // Made an object up front so that an empty table is written as {} and not null, which
    // from_json would take as absent and skip.
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    for (auto [gunId, count] : left.dictGunAdsRequired) {
        counts[std::to_string(gunId)] = count;
    }
    json = {{"dictGunAdsRequired", counts}};
}

void from_json(const nlohmann::json& json, AdsGunRequirementLeft& left) {
    auto counts = json.find("dictGunAdsRequired");
    if (counts == json.end() || counts->is_null()) {
        return;
    }
    left.dictGunAdsRequired.clear();
    for (auto& [name, count] : counts->items()) {
        int gunId = 0;
        auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), gunId);
        // The end check rejects trailing text: "12a" parses as 12 but stops before the "a", so it
        // throws.
        if (error != std::errc() || end != name.data() + name.size()) {
            throw std::invalid_argument("weapon id is not a number: " + name);
        }
        left.dictGunAdsRequired[gunId] = count.get<int>();
    }
}
