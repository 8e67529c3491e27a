#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace Tolvane {

/// The rules a tuning record must meet before it is put in force, whether it ships with the game or
/// arrives as a remote value: every nested record present, counts whole and not negative, times and
/// maxima above zero, and the multiplier rows long enough for every ad-behaviour class. Each check gives
/// the first fault as "path: reason", or nothing when the record is sound.
struct RemoteValueRules {
    static std::optional<std::string> CheckGameDataConfig(const nlohmann::json& value);
    static std::optional<std::string> CheckAdsBattlePassConfig(const nlohmann::json& value);
    static std::optional<std::string> CheckAdsResurrectConfig(const nlohmann::json& value);
    static std::optional<std::string> CheckAdsBannerConfig(const nlohmann::json& value);
    static std::optional<std::string> CheckBattleWaveConfig(const nlohmann::json& value);
    static std::optional<std::string> CheckAdsGunConfig(const nlohmann::json& value);
    /// 0 (gold and diamonds) or 1 (ads).
    static std::optional<std::string> CheckWeaponStoreType(long long value);
};

} // namespace Tolvane
