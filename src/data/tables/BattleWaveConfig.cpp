/*
 * Reads and writes the day rows through the single column list in BattleWaveConfigData::Columns,
 * so neither direction names a column itself.
 */
#include "data/tables/BattleWaveConfig.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::BattleWaveConfig, "Tolvane.BattleWaveConfig")

namespace Tolvane {

void BattleWaveConfigData::Read(const engine::TableRow& source, BattleWaveConfigData& row) {
    // The lambda is generic because the fields differ in type; each call picks the source.Read for
    // that field.
    Columns(row, [&](const char* name, auto& field) { source.Read(name, field); });
}

void to_json(nlohmann::ordered_json& json, const BattleWaveConfigData& row) {
    json = nlohmann::ordered_json::object();
    // The row is const here, so Columns hands out const fields and the visitor can only copy them.
    BattleWaveConfigData::Columns(row, [&](const char* name, const auto& field) { json[name] = field; });
}

std::string BattleWaveConfig::ToJson() const {
    // In column order, as the remote day rows are written.
    return nlohmann::ordered_json(dataArray).dump();
}

} // namespace Tolvane
