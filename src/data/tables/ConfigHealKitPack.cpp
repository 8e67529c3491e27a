/*
 * Reads heal-kit packs from sheet rows and writes them back out as JSON. The same strings name the
 * columns in Read and the keys in to_json, so renaming one of them changes the data format.
 */
#include "data/tables/ConfigHealKitPack.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::ConfigHealKitPack, "Tolvane.ConfigHealKitPack")

namespace Tolvane {

void ConfigHealKitPackData::Read(const engine::TableRow& source, ConfigHealKitPackData& row) {
    source.Read("ID", row.ID);
    source.Read("Name", row.Name);
    source.Read("Price", row.Price);
    source.Read("PriceDisplay", row.PriceDisplay);
    source.Read("HealKitAmount", row.HealKitAmount);
    source.Read("HealKitIcon", row.HealKitIcon);
}

// nlohmann::json sorts object keys by default, so HealKitAmount comes out before ID whatever the
// order of these lines.
void to_json(nlohmann::json& json, const ConfigHealKitPackData& row) {
    json = nlohmann::json::object();
    json["ID"] = row.ID;
    json["Name"] = row.Name;
    json["Price"] = row.Price;
    json["PriceDisplay"] = row.PriceDisplay;
    json["HealKitAmount"] = row.HealKitAmount;
    json["HealKitIcon"] = row.HealKitIcon;
}

std::string ConfigHealKitPack::ToJson() const {
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
