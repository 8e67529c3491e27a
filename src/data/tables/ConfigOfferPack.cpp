/*
 * Reads offer packs from sheet rows and exports them as JSON, one object a row. An offer is flat:
 * gold, heal kits and diamonds each take an amount and an icon, while the gun takes an ID and an
 * icon.
 */
#include "data/tables/ConfigOfferPack.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::ConfigOfferPack, "Tolvane.ConfigOfferPack")

namespace Tolvane {

// The row is filled in place, so a field that a Read call leaves alone keeps what it held before.
// In a fresh row that is 0 for the amounts and GunID, and empty text for the icons.
void ConfigOfferPackData::Read(const engine::TableRow& source, ConfigOfferPackData& row) {
    source.Read("ID", row.ID);
    source.Read("Name", row.Name);
    source.Read("Price", row.Price);
    source.Read("PriceDisplay", row.PriceDisplay);
    source.Read("GoldAmount", row.GoldAmount);
    source.Read("GoldIcon", row.GoldIcon);
    source.Read("HealKitAmount", row.HealKitAmount);
    source.Read("HealKitIcon", row.HealKitIcon);
    source.Read("DiamondAmount", row.DiamondAmount);
    source.Read("DiamondIcon", row.DiamondIcon);
    source.Read("GunID", row.GunID);
    source.Read("GunIcon", row.GunIcon);
}

void to_json(nlohmann::json& json, const ConfigOfferPackData& row) {
    json = nlohmann::json::object();
    json["ID"] = row.ID;
    json["Name"] = row.Name;
    json["Price"] = row.Price;
    json["PriceDisplay"] = row.PriceDisplay;
    json["GoldAmount"] = row.GoldAmount;
    json["GoldIcon"] = row.GoldIcon;
    json["HealKitAmount"] = row.HealKitAmount;
    json["HealKitIcon"] = row.HealKitIcon;
    json["DiamondAmount"] = row.DiamondAmount;
    json["DiamondIcon"] = row.DiamondIcon;
    json["GunID"] = row.GunID;
    json["GunIcon"] = row.GunIcon;
}

std::string ConfigOfferPack::ToJson() const {
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
