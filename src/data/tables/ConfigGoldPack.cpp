/*
 * Moves gold-pack rows in from the sheet and out as JSON. Read copies the named columns into a
 * row, to_json turns one row into an object, and ToJson does so for the whole table. A new field
 * needs a line in both directions.
 */
#include "data/tables/ConfigGoldPack.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::ConfigGoldPack, "Tolvane.ConfigGoldPack")

namespace Tolvane {

void ConfigGoldPackData::Read(const engine::TableRow& source, ConfigGoldPackData& row) {
    source.Read("ID", row.ID);
    source.Read("Name", row.Name);
    source.Read("Price", row.Price);
    source.Read("PriceDisplay", row.PriceDisplay);
    source.Read("GoldAmount", row.GoldAmount);
    source.Read("GoldIcon", row.GoldIcon);
    source.Read("MostPopular", row.MostPopular);
    source.Read("BestValue", row.BestValue);
}

void to_json(nlohmann::json& json, const ConfigGoldPackData& row) {
    json = nlohmann::json::object();
    json["ID"] = row.ID;
    json["Name"] = row.Name;
    json["Price"] = row.Price;
    json["PriceDisplay"] = row.PriceDisplay;
    json["GoldAmount"] = row.GoldAmount;
    json["GoldIcon"] = row.GoldIcon;
    json["MostPopular"] = row.MostPopular;
    json["BestValue"] = row.BestValue;
}

std::string ConfigGoldPack::ToJson() const {
    // The conversion finds to_json by argument-dependent lookup, which is why that function must
    // stay in the row's namespace.
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
