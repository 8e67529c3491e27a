#pragma once

#include "data/remote/AdsGunData.h"

#include <memory>
#include <string>

namespace Grimhollow::Config {

/// The weapons unlocked by rewarded videos; the remote key "AdsGunConfig" overwrites `data` in place.
struct AdsGunConfig {
    AdsGunData data;
    std::string json; ///< authoring scratch text

    static std::shared_ptr<AdsGunConfig> Builtin();

    bool IsAdsGun(int gunId) const { return data.IsAdsGun(gunId); }
    std::string ToJSON() const { return data.ToJSON(); }
    void Clear() { data = {}; }
    void ImportJSON();
    void Overwrite(const nlohmann::json& text);
};

} // namespace Grimhollow::Config
