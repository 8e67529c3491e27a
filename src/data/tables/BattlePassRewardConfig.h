/*
 * Declares the battle pass tier row and its table. The rows in dataArray carry the tier order,
 * while the index built from them serves lookups by id and must be rebuilt when they change.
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

/// One row of BattlePassRewardConfig, in the sheet's column order.
struct BattlePassRewardConfigData {
    int id = 0;
    std::string BattlePassId;
    int Tier = 0;
    int TokenRequest = 0;
    std::string FreeRewardType;
    // Both reward quantities are kept as text, just as the cell has them; a reader that needs a
    // number must convert it.
    std::string FreeRewardQuantily;
    std::string PremiumRewardType;
    std::string PremiumRewardQuantily;
    int Diamon = 0;
    std::string TokenQuantity;

    static void Read(const engine::TableRow& source, BattlePassRewardConfigData& row);
    bool operator==(const BattlePassRewardConfigData&) const = default;
};

/// The battle pass's tiers; a season's rows in table order are its tiers.
class BattlePassRewardConfig : public ConfigTable<BattlePassRewardConfig, BattlePassRewardConfigData> {
public:
    // Sorted by id, not by table position, so walking this map need not give a season's tiers in
    // order; walk the rows for that.
    std::map<int, const BattlePassRewardConfigData*> Index_id;

    const char* DataType() const override { return "Tolvane.BattlePassRewardConfigData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_id, &BattlePassRewardConfigData::id); }

protected:
    std::optional<std::string> IndexKey(const BattlePassRewardConfigData& row) const override {
        // Must name the same column as Index_id, here as text: id 12 gives "12".
        return std::to_string(row.id);
    }
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::BattlePassRewardConfig)
