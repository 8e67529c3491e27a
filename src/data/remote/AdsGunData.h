#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

namespace Grimhollow::Config {

/// The weapons that rewarded videos unlock instead of gold or diamonds.
struct AdsGunData {
    struct GunInfo {
        int id = 0;
        bool isAdsGun = false;
        int adsRequired = 0; ///< videos that unlock it
    };

    std::vector<GunInfo> listAdsGuns;

    /// The first listed entry's count; nothing for an unlisted gun.
    std::optional<int> AdsRequired(int id) const;
    /// The first listed entry's flag; false for an unlisted gun.
    bool IsAdsGun(int id) const;
    std::string ToJSON() const;
};

void to_json(nlohmann::ordered_json& json, const AdsGunData& data);
void from_json(const nlohmann::json& json, AdsGunData& data);

} // namespace Grimhollow::Config
