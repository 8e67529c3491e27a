#pragma once

#include "data/remote/EnergyConfigData.h"
#include "data/remote/InterstitialAdsData.h"
#include "data/remote/LuckyWheelConfigData.h"
#include "data/remote/StoreConfigData.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace Grimhollow::Config {

/// The economy, energy, reward-multiplier, interstitial and revive rules that can change without a new
/// build. The remote-configuration manager publishes the built-in one first and a fetched one after;
/// readers take the value in force at each use.
struct GameDataConfig {
    int boltTheDualAdsRequired = 0;
    int recommendPackDay = 0; ///< the recommended offers start once the day index passes this
    int reviveLimitPerDay = 0;
    StoreConfigData storeConfig;
    EnergyConfigData energyConfig;
    LuckyWheelConfigData luckyWheelConfig;
    InterstitialAdsData interstitialConfig;

    /// The record as one JSON object of its fields, the form the remote service holds.
    std::string ToJSON() const;
    /// A record read from that form: members present replace the constructed values. Throws on text that
    /// is not JSON or has a member of the wrong type; RemoteConfigRules checks the rest.
    static std::shared_ptr<GameDataConfig> FromJSON(std::string_view text);
};

void to_json(nlohmann::ordered_json& json, const GameDataConfig& config);
void from_json(const nlohmann::json& json, GameDataConfig& config);

} // namespace Grimhollow::Config
