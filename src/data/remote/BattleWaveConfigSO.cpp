/*
 * Lets JSON text replace the rows of the shared normal-mode day table. The text is parsed into a
 * separate vector first, and only a finished result is moved into the table.
 */
#include "data/remote/BattleWaveConfigSO.h"

#include "engine/assets/JsonTable.h"

#include <nlohmann/json.hpp>

namespace Grimhollow::Config {

BattleWaveConfigSO& BattleWaveConfigSO::Builtin() {
    static BattleWaveConfigSO asset;
    // Tried again on each call until the table exists; once bound, the same table is kept.
    if (!asset.data) {
        asset.data = Tolvane::BattleWaveConfig::Instance();
    }
    return asset;
}

std::string BattleWaveConfigSO::ToJSON() const {
    return data ? data->ToJson() : "[]";
}

void BattleWaveConfigSO::ImportJSON() {
    int errors = 0;
    if (data) {
        // ParseRows throws before the assignment, so unusable text leaves the old rows in place.
        // The indexers must be rebuilt afterwards, because they were made from the replaced rows.
        data->dataArray = ParseRows(json, errors);
        data->BuildIndexers();
    }
}

void BattleWaveConfigSO::Clear() {
    if (data) {
        for (auto& row : data->dataArray) {
            row = {};
        }
    }
}

// Each element goes through the table's own typed reads, so a bad field is reported as in a sheet.
std::vector<Tolvane::BattleWaveConfigData> BattleWaveConfigSO::ParseRows(std::string_view text, int& errors) {
    auto json = nlohmann::json::parse(text);
    if (!json.is_array()) {
        throw std::invalid_argument("not a JSON array of days");
    }
    std::string lines;
    for (const auto& element : json) {
        if (!element.is_object()) {
            throw std::invalid_argument("a day is not a JSON object: " + element.dump());
        }
        // dump() without an indent escapes line breaks inside strings, so each day stays on
        // exactly one line.
        lines += element.dump() + "\n";
    }
    auto table = engine::JsonTable::Parse(lines, "BattleWaveConfig");
    std::vector<Tolvane::BattleWaveConfigData> rows;
    for (engine::TableRow source : table) {
        Tolvane::BattleWaveConfigData row;
        Tolvane::BattleWaveConfigData::Read(source, row);
        rows.push_back(std::move(row));
    }
    errors = table.ErrorCount();
    return rows;
}

} // namespace Grimhollow::Config
