/*
 * Defines the diamond packs of the store as a typed table. Read fills one row from a source row,
 * and BuildIndexers then maps each pack by its text ID. The map starts empty, so a lookup through
 * it finds nothing until BuildIndexers has run.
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

/// One row of ConfigDiamondPack, in the sheet's column order.
struct ConfigDiamondPackData {
    std::string ID;
    std::string Name;
    int Price = 0;
    std::string PriceDisplay;
    int DiamondAmount = 0;
    std::string DiamondIcon;
    bool MostPopular = false;
    bool BestValue = false;

    static void Read(const engine::TableRow& source, ConfigDiamondPackData& row);
    bool operator==(const ConfigDiamondPackData&) const = default;
};

/// Diamond packs of the store.
class ConfigDiamondPack : public ConfigTable<ConfigDiamondPack, ConfigDiamondPackData> {
public:
    // Holds bare pointers and owns no rows, so an entry is usable just as long as the row it
    // points at stays in place.
    std::map<std::string, const ConfigDiamondPackData*> Index_ID;

    const char* DataType() const override { return "Tolvane.ConfigDiamondPackData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_ID, &ConfigDiamondPackData::ID); }

protected:
    std::optional<std::string> IndexKey(const ConfigDiamondPackData& row) const override { return row.ID; }
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::ConfigDiamondPack)
