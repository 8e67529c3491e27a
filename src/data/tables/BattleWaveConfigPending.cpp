/*
 * Reads and writes day rows by two columns, WaveID and WaveName; the other fields keep their
 * initial values.
 */
#include "data/tables/BattleWaveConfig.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

#include <nlohmann/json.hpp>

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::BattleWaveConfig, "Tolvane.BattleWaveConfig")

namespace Tolvane {

void BattleWaveConfigData::Read(const engine::TableRow& source, BattleWaveConfigData& row) {
    source.Read("WaveID", row.WaveID);
    source.Read("WaveName", row.WaveName);
}

std::string BattleWaveConfig::ToJson() const {
    // Created as an array so that a table without rows gives "[]" and not "null".
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : dataArray) {
        rows.push_back({{"WaveID", row.WaveID}, {"WaveName", row.WaveName}});
    }
    return rows.dump();
}

} // namespace Tolvane
