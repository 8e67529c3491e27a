#pragma once

#include "framework/config/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class TableRow;
}

namespace Tolvane {

/// One row of ConfigOfferPack, in the sheet's column order.
struct ConfigOfferPackData {
    std::string ID;
    std::string Name;
    int Price = 0;
    std::string PriceDisplay;
    int GoldAmount = 0;
    std::string GoldIcon;
    int HealKitAmount = 0;
    std::string HealKitIcon;
    int DiamondAmount = 0;
    std::string DiamondIcon;
    int GunID = 0;
    std::string GunIcon;

    static void Read(const engine::TableRow& source, ConfigOfferPackData& row);
    bool operator==(const ConfigOfferPackData&) const = default;
};

/// Offer packs of the store: gold, heal kits, diamonds and a gun in one purchase.
class ConfigOfferPack : public ConfigTable<ConfigOfferPack, ConfigOfferPackData> {
public:
    std::map<std::string, const ConfigOfferPackData*> Index_ID;

    const char* DataType() const override { return "Tolvane.ConfigOfferPackData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_ID, &ConfigOfferPackData::ID); }

protected:
    std::optional<std::string> IndexKey(const ConfigOfferPackData& row) const override { return row.ID; }
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::ConfigOfferPack)
