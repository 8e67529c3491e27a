/*
 * Defines the items as a typed table with two ways in: a map from id to one row, and groups that
 * gather rows of the same itemType. Both start empty and are filled by separate calls,
 * BuildIndexers and BuildGroups, once the rows are loaded.
 */
#pragma once

#include "data/tables/ItemType.h"
#include "framework/config/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class TableRow;
}

namespace Tolvane {

/// One row of ItemConfig, in the sheet's column order.
struct ItemConfigData {
    int id = 0;
    std::string name;
    // Starts as None, whose value is 0.
    ItemType itemType{};
    int quantity = 0;
    std::vector<float> floatDatas;
    int gold = 0;
    int diamond = 0;
    std::string description;

    static void Read(const engine::TableRow& source, ItemConfigData& row);
    bool operator==(const ItemConfigData&) const = default;
};

/// Consumable items; row 0 is the first-aid kit.
class ItemConfig : public ConfigTable<ItemConfig, ItemConfigData> {
public:
    std::map<int, const ItemConfigData*> Index_id;
    OrderedGroup<ItemType, ItemConfigData> Group_itemType;

    const char* DataType() const override { return "Tolvane.ItemConfigData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_id, &ItemConfigData::id); }
    void BuildGroups() override { BuildGroup(Group_itemType, &ItemConfigData::itemType); }

protected:
    std::optional<std::string> IndexKey(const ItemConfigData& row) const override {
        // The key is text while the map is keyed by int, so id 7 gives "7" here and 7 in Index_id.
        return std::to_string(row.id);
    }
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::ItemConfig)
