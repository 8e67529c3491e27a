/*
 * Fills season-week rows from the sheet by column name and writes the table back as a JSON array.
 */
#include "data/tables/BattlePassConfig.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::BattlePassConfig, "Tolvane.BattlePassConfig")

namespace Tolvane {

void BattlePassConfigData::Read(const engine::TableRow& source, BattlePassConfigData& row) {
    source.Read("Id", row.Id);
    source.Read("BattlePassId", row.BattlePassId);
    source.Read("BattlePassName", row.BattlePassName);
    source.Read("WeekId", row.WeekId);
    source.Read("RewardNormal", row.RewardNormal);
    source.Read("RewardElite", row.RewardElite);
}

void to_json(nlohmann::json& json, const BattlePassConfigData& row) {
    // Makes the value an object whatever it held before; indexing an array by name would throw.
    json = nlohmann::json::object();
    json["Id"] = row.Id;
    json["BattlePassId"] = row.BattlePassId;
    json["BattlePassName"] = row.BattlePassName;
    json["WeekId"] = row.WeekId;
    json["RewardNormal"] = row.RewardNormal;
    json["RewardElite"] = row.RewardElite;
}

std::string BattlePassConfig::ToJson() const {
    // Each row goes through to_json above. Plain json sorts members by name, so BattlePassId comes
    // first and not Id; an empty table gives "[]".
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
