/*
 * Defines the heal-kit packs of the store as a typed table, with Read to fill a row and a map from
 * text ID to row. BuildIndexers has to run after the rows are in place, because the map points at
 * them.
 */
#pragma once

#include "framework/config/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class TableRow;
}

namespace Tolvane {

/// One row of ConfigHealKitPack, in the sheet's column order.
struct ConfigHealKitPackData {
    std::string ID;
    std::string Name;
    int Price = 0;
    std::string PriceDisplay;
    int HealKitAmount = 0;
    std::string HealKitIcon;

    static void Read(const engine::TableRow& source, ConfigHealKitPackData& row);
    bool operator==(const ConfigHealKitPackData&) const = default;
};

/// Heal-kit packs of the store.
class ConfigHealKitPack : public ConfigTable<ConfigHealKitPack, ConfigHealKitPackData> {
public:
    std::map<std::string, const ConfigHealKitPackData*> Index_ID;

    // Names the row type, not the table: it ends in Data, unlike the type name registered in the
    // .cpp.
    const char* DataType() const override { return "Tolvane.ConfigHealKitPackData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_ID, &ConfigHealKitPackData::ID); }

protected:
    std::optional<std::string> IndexKey(const ConfigHealKitPackData& row) const override { return row.ID; }
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::ConfigHealKitPack)
