#pragma once

#include <map>
#include <optional>
#include <string>

namespace grimhollow {

/// The settings file: JSON, every member optional. Service keys and the application secret live here and
/// nowhere else, so none of them is ever built into the game or written to a log.
struct GameSettings {
    std::string remoteConfig;  ///< a file path or an https address of one JSON object, key to value
    std::string contentServer; ///< host (and path) of the asset-bundle server, without the scheme
    std::string storePage;     ///< the address the rating popup and the update prompt open
    std::string adsAppKey;
    std::string attributionDevKey;
    std::string analyticsAppId;
    std::string applicationSecret;
    std::map<std::string, std::string> device; ///< overrides of the device facts (forces a quality class)
};

/// Reads `path` into `settings`. On failure returns one clear line naming the file and the member.
std::optional<std::string> LoadSettings(const std::string& path, GameSettings& settings);

} // namespace grimhollow
