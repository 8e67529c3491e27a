/*
 * Turns fetched remote text into tuning values, taking one only when it both reads and passes the
 * content rules. Each entry point works on something separate first, such as a copy of the asset
 * or a new list of rows, and touches the caller's object last, so a refusal needs no undoing.
 * Refuse is the shared gate: it logs a non-empty problem list and tells the caller to stop.
 */
#include "data/remote/RemoteConfigApply.h"

#include "data/remote/AdsBannerConfig.h"
#include "data/remote/AdsBattlePassConfigSO.h"
#include "data/remote/AdsGunConfig.h"
#include "data/remote/AdsResurrectConfigSO.h"
#include "data/remote/BattleWaveConfigSO.h"
#include "data/remote/ConfigRules.h"
#include "data/remote/GameDataConfig.h"
#include "data/remote/WeaponStoreConfigSO.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Grimhollow::Config {
namespace {

// True means refused; an empty list logs nothing and lets the value through.
bool Refuse(std::string_view key, const ConfigRules::Problems& problems) {
    if (problems.empty()) {
        return false;
    }
    engine::Log::Error("Remote value {} refused, the value in force stays: {}", key,
                       fmt::join(problems, "; "));
    return true;
}

// Reads the text over a copy of the asset, checks the copy, and only then takes it.
template <class Asset, class Check>
bool OverwriteChecked(std::string_view key, std::string_view text, Asset& asset, Check check) {
    // Overwrite may throw after some members are already read; the half-changed object is then
    // this copy and the asset keeps its old values.
    Asset candidate = asset;
    try {
        auto json = nlohmann::json::parse(text);
        // A bare 5 or [] is valid JSON and parses, so the shape is tested on its own; the throw
        // joins parse and type errors in the handler below.
        if (!json.is_object()) {
            throw std::invalid_argument("not a JSON object");
        }
        candidate.Overwrite(json);
    } catch (const std::exception& failure) {
        // One message makes the list non-empty, so Refuse gives true and this returns false.
        return !Refuse(key, {failure.what()});
    }
    if (Refuse(key, check(candidate))) {
        return false;
    }
    asset = std::move(candidate);
    return true;
}

ConfigRules::Problems NoRules(const AdsBannerConfig&) {
    return {};
}

} // namespace

std::shared_ptr<GameDataConfig> RemoteConfigApply::GameData(std::string_view text) {
    std::string copy(text);
    if (Refuse("GameDataConfig", ConfigRules::GameDataParts(copy))) {
        return nullptr;
    }
    std::shared_ptr<GameDataConfig> config;
    try {
        config = GameDataConfig::FromJSON(copy);
    } catch (const std::exception& failure) {
        Refuse("GameDataConfig", {failure.what()});
        return nullptr;
    }
    return Refuse("GameDataConfig", ConfigRules::GameData(*config)) ? nullptr : config;
}

bool RemoteConfigApply::AdsBattlePass(std::string_view text, AdsBattlePassConfigSO& asset) {
    return OverwriteChecked("AdsBattlePassConfig", text, asset, ConfigRules::AdsBattlePass);
}

bool RemoteConfigApply::AdsResurrect(std::string_view text, AdsResurrectConfigSO& asset) {
    return OverwriteChecked("AdsResurrectConfig", text, asset, ConfigRules::AdsResurrect);
}

bool RemoteConfigApply::AdsBanner(std::string_view text, AdsBannerConfig& asset) {
    return OverwriteChecked("AdsBannerConfig", text, asset, NoRules);
}

bool RemoteConfigApply::AdsGun(std::string_view text, AdsGunConfig& asset) {
    return OverwriteChecked("AdsGunConfig", text, asset, [](const AdsGunConfig& candidate) {
        return ConfigRules::AdsGuns(candidate.data);
    });
}

bool RemoteConfigApply::BattleWave(std::string_view text, BattleWaveConfigSO& asset) {
    if (!asset.data) {
        return !Refuse("BattleWaveConfig", {"the day table is not loaded"});
    }
    std::vector<Tolvane::BattleWaveConfigData> rows;
    int errors = 0;
    try {
        rows = BattleWaveConfigSO::ParseRows(text, errors);
    } catch (const std::exception& failure) {
        return !Refuse("BattleWaveConfig", {failure.what()});
    }
    auto problems = ConfigRules::Days(rows);
    if (errors > 0) {
        problems.push_back(fmt::format("{} unreadable fields", errors));
    }
    // Fewer days than the shipped table would strand players already past the new end.
    if (rows.size() < asset.data->dataArray.size()) {
        // The count compared against is that of the rows now in the table: with 60 in place, 59
        // are refused and 60 pass.
        problems.push_back(
            fmt::format("{} days where {} are shipped", rows.size(), asset.data->dataArray.size()));
    }
    if (Refuse("BattleWaveConfig", problems)) {
        return false;
    }
    // Assigned into the existing table object, so holders of asset.data see the new days; pointers
    // to the old rows end here.
    asset.data->dataArray = std::move(rows);
    asset.data->BuildIndexers(); // the index points into the rows: never leave it dangling
    return true;
}

bool RemoteConfigApply::WeaponStore(std::optional<long long> value, WeaponStoreConfigSO& asset) {
    long long kind = value.value_or(0); // an absent key reads 0, the gold-and-diamond store
    if (Refuse("WeaponStoreConfig", ConfigRules::WeaponStore(kind))) {
        return false;
    }
    // The cast comes after the check on the full long long: with a 32-bit int, 4294967297 cast
    // first would become 1, a valid kind.
    asset.weaponStoreType = static_cast<WeaponStoreType>(kind);
    return true;
}

} // namespace Grimhollow::Config
