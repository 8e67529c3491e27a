/*
 * Reads items from sheet rows and exports them as JSON, including a list of floats and an enum
 * that travels as its number.
 */
#include "data/tables/ItemConfig.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::ItemConfig, "Tolvane.ItemConfig")

namespace Tolvane {

void ItemConfigData::Read(const engine::TableRow& source, ItemConfigData& row) {
    source.Read("id", row.id);
    source.Read("name", row.name);
    // The value passes through an int and is cast once Read reports success; otherwise itemType
    // stays as it was. A 2 becomes NonComsumable and is exported as 2 again.
    int itemTypeValue = 0;
    if (source.Read("itemType", itemTypeValue)) {
        row.itemType = static_cast<ItemType>(itemTypeValue);
    }
    source.Read("quantity", row.quantity);
    source.Read("floatDatas", row.floatDatas);
    source.Read("gold", row.gold);
    source.Read("diamond", row.diamond);
    source.Read("description", row.description);
}

void to_json(nlohmann::json& json, const ItemConfigData& row) {
    json = nlohmann::json::object();
    json["id"] = row.id;
    json["name"] = row.name;
    json["itemType"] = static_cast<int>(row.itemType);
    json["quantity"] = row.quantity;
    // The vector becomes a JSON array, and an empty one is written as [] rather than left out.
    json["floatDatas"] = row.floatDatas;
    json["gold"] = row.gold;
    json["diamond"] = row.diamond;
    json["description"] = row.description;
}

std::string ItemConfig::ToJson() const {
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
