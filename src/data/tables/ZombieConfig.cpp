/*
 * Reads zombie kinds from sheet rows and exports them as JSON under the same column names.
 */
#include "data/tables/ZombieConfig.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::ZombieConfig, "Tolvane.ZombieConfig")

namespace Tolvane {

void ZombieConfigData::Read(const engine::TableRow& source, ZombieConfigData& row) {
    source.Read("ZombieID", row.ZombieID);
    source.Read("ZombieName", row.ZombieName);
    // ZombieType is a plain int in the row, so it is read directly, without the int-then-cast step
    // an enum column needs.
    source.Read("ZombieType", row.ZombieType);
    source.Read("HpScale", row.HpScale);
    source.Read("Attack", row.Attack);
    source.Read("Speed", row.Speed);
}

void to_json(nlohmann::json& json, const ZombieConfigData& row) {
    json = nlohmann::json::object();
    json["ZombieID"] = row.ZombieID;
    json["ZombieName"] = row.ZombieName;
    json["ZombieType"] = row.ZombieType;
    json["HpScale"] = row.HpScale;
    json["Attack"] = row.Attack;
    json["Speed"] = row.Speed;
}

std::string ZombieConfig::ToJson() const {
    // Rows keep their table order, while the keys inside each object come out sorted by name.
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
