#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace Grimhollow::Config {

/// Where the banner goes.
struct AdsBannerConfig {
    bool PlaceOnTop = false; ///< top of the screen, else bottom

    static std::shared_ptr<AdsBannerConfig> Builtin();
    std::string ToJSON() const;
    void Overwrite(const nlohmann::json& text);
};

} // namespace Grimhollow::Config
