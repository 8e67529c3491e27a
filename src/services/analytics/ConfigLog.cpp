/*
 * Reads the rows of the log table from their source and writes them out as JSON, with the same six
 * names on both sides.
 */
#include "services/analytics/ConfigLog.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::ConfigLog, "Tolvane.ConfigLog")

namespace Tolvane {

void ConfigLogData::Read(const engine::TableRow& source, ConfigLogData& row) {
    source.Read("Key", row.Key);
    source.ReadOptional("Console", row.Console);
    source.ReadOptional("Facebook", row.Facebook);
    source.ReadOptional("Google", row.Google);
    source.ReadOptional("DeltaDNA", row.DeltaDNA);
    source.ReadOptional("Infos", row.Infos);
}

// The JSON library finds this by argument-dependent lookup when ToJson converts the rows, so it
// has to stay in the namespace of ConfigLogData.
void to_json(nlohmann::json& json, const ConfigLogData& row) {
    json = {{"Key", row.Key},       {"Console", row.Console},   {"Facebook", row.Facebook},
            {"Google", row.Google}, {"DeltaDNA", row.DeltaDNA}, {"Infos", row.Infos}};
}

std::string ConfigLog::ToJson() const {
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
