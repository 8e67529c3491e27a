#include "data/tables/BattleWaveConfig.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::BattleWaveConfig, "Tolvane.BattleWaveConfig")

namespace Tolvane {

void BattleWaveConfigData::Read(const engine::TableRow& source, BattleWaveConfigData& row) {
    Columns(row, [&](const char* name, auto& field) { source.Read(name, field); });
}

void to_json(nlohmann::json& json, const BattleWaveConfigData& row) {
    json = nlohmann::json::object();
    BattleWaveConfigData::Columns(row, [&](const char* name, const auto& field) { json[name] = field; });
}

std::string BattleWaveConfig::ToJson() const {
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
