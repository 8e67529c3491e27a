#pragma once

#include "data/remote/GameDataConfig.h"

#include <memory>
#include <string>

namespace Grimhollow::Config {

/// The built-in GameDataConfig, published before any remote value arrives.
struct GameDataConfigSO {
    std::shared_ptr<GameDataConfig> data = std::make_shared<GameDataConfig>();
    std::string json; ///< authoring scratch text

    /// The shipped asset, "Tuning/GameDataConfigSO.json".
    static std::shared_ptr<GameDataConfigSO> Builtin();

    void Clear() { data = std::make_shared<GameDataConfig>(); }
    void ImportJSON() { data = GameDataConfig::FromJSON(json); }
    void Overwrite(const nlohmann::json& text);
};

} // namespace Grimhollow::Config
