#include "data/remote/RemoteConfigApply.h"

#include "data/remote/BattleWaveConfigSO.h"
#include "data/remote/ConfigRules.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Grimhollow::Config {
namespace {

bool Refuse(std::string_view key, const ConfigRules::Problems& problems) {
    if (problems.empty()) {
        return false;
    }
    engine::Log::Error("Remote value {} refused, the value in force stays: {}", key,
                       fmt::join(problems, "; "));
    return true;
}

} // namespace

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
        problems.push_back(
            fmt::format("{} days where {} are shipped", rows.size(), asset.data->dataArray.size()));
    }
    if (Refuse("BattleWaveConfig", problems)) {
        return false;
    }
    asset.data->dataArray = std::move(rows);
    asset.data->BuildIndexers(); // the index points into the rows: never leave it dangling
    return true;
}

} // namespace Grimhollow::Config
