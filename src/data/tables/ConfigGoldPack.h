/*
 * Defines the gold packs of the store as a typed table, keyed by text ID. Rows are filled through
 * Read, after which BuildIndexers links each ID to its row; ToJson exports the rows without
 * needing that index.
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

/// One row of ConfigGoldPack, in the sheet's column order.
struct ConfigGoldPackData {
    std::string ID;
    std::string Name;
    int Price = 0;
    std::string PriceDisplay;
    int GoldAmount = 0;
    std::string GoldIcon;
    bool MostPopular = false;
    bool BestValue = false;

    static void Read(const engine::TableRow& source, ConfigGoldPackData& row);
    bool operator==(const ConfigGoldPackData&) const = default;
};

/// Gold packs of the store.
class ConfigGoldPack : public ConfigTable<ConfigGoldPack, ConfigGoldPackData> {
public:
    std::map<std::string, const ConfigGoldPackData*> Index_ID;

    const char* DataType() const override { return "Tolvane.ConfigGoldPackData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_ID, &ConfigGoldPackData::ID); }

protected:
    // The ID is already text and serves as the key unchanged; an empty ID still gives a key, not
    // an empty optional.
    std::optional<std::string> IndexKey(const ConfigGoldPackData& row) const override { return row.ID; }
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::ConfigGoldPack)
