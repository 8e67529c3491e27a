/*
 * Reads and exports endless-wave rows through one shared column list,
 * EndlessWaveConfigData::Columns, so the two directions cannot drift apart.
 */
#include "data/tables/EndlessWaveConfig.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::EndlessWaveConfig, "Tolvane.EndlessWaveConfig")

namespace Tolvane {

void EndlessWaveConfigData::Read(const engine::TableRow& source, EndlessWaveConfigData& row) {
    // The generic field parameter lets one lambda serve int, float and other column types, with
    // the matching Read overload picked for each.
    Columns(row, [&](const char* name, auto& field) { source.Read(name, field); });
}

void to_json(nlohmann::json& json, const EndlessWaveConfigData& row) {
    json = nlohmann::json::object();
    EndlessWaveConfigData::Columns(row, [&](const char* name, const auto& field) { json[name] = field; });
}

std::string EndlessWaveConfig::ToJson() const {
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
