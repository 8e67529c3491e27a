#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace Grimhollow::Config {

/// The revive offer.
struct AdsResurrectConfigSO {
    int reviveDelayTime = 0; ///< seconds of the offer's countdown

    static std::shared_ptr<AdsResurrectConfigSO> Builtin();
    std::string ToJSON() const;
    void Overwrite(const nlohmann::json& text);
};

} // namespace Grimhollow::Config
