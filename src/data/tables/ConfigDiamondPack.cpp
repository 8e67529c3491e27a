/*
 * Fills diamond pack rows from the sheet by column name and writes the table back as a JSON array.
 */
#include "data/tables/ConfigDiamondPack.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::ConfigDiamondPack, "Tolvane.ConfigDiamondPack")

namespace Tolvane {

void ConfigDiamondPackData::Read(const engine::TableRow& source, ConfigDiamondPackData& row) {
    source.Read("ID", row.ID);
    source.Read("Name", row.Name);
    source.Read("Price", row.Price);
    // A column of its own, not derived from Price: a price change in the sheet has to be made in
    // both.
    source.Read("PriceDisplay", row.PriceDisplay);
    source.Read("DiamondAmount", row.DiamondAmount);
    source.Read("DiamondIcon", row.DiamondIcon);
    source.Read("MostPopular", row.MostPopular);
    source.Read("BestValue", row.BestValue);
}

void to_json(nlohmann::json& json, const ConfigDiamondPackData& row) {
    // Starts from an empty object, so nothing from an earlier use of the value remains.
    json = nlohmann::json::object();
    json["ID"] = row.ID;
    json["Name"] = row.Name;
    json["Price"] = row.Price;
    json["PriceDisplay"] = row.PriceDisplay;
    json["DiamondAmount"] = row.DiamondAmount;
    json["DiamondIcon"] = row.DiamondIcon;
    json["MostPopular"] = row.MostPopular;
    json["BestValue"] = row.BestValue;
}

std::string ConfigDiamondPack::ToJson() const {
    // Packs stay in table order; inside each one the members are sorted by name, BestValue first.
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
