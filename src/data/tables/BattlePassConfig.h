/*
 * Declares the season-week row and its table. The rows live in the base's dataArray, and
 * BuildIndexers derives a lookup by Id from them, so it has to run again whenever the rows are
 * replaced.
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

/// One row of BattlePassConfig, in the sheet's column order.
struct BattlePassConfigData {
    int Id = 0;
    std::string BattlePassId;
    std::string BattlePassName;
    std::string WeekId;
    int RewardNormal = 0;
    int RewardElite = 0;

    static void Read(const engine::TableRow& source, BattlePassConfigData& row);
    bool operator==(const BattlePassConfigData&) const = default;
};

/// The battle pass's season weeks, two a season.
class BattlePassConfig : public ConfigTable<BattlePassConfig, BattlePassConfigData> {
public:
    // Points into the rows and owns nothing; a pointer from here is good only while those rows
    // stay in place.
    std::map<int, const BattlePassConfigData*> Index_Id;

    const char* DataType() const override { return "Tolvane.BattlePassConfigData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_Id, &BattlePassConfigData::Id); }

protected:
    std::optional<std::string> IndexKey(const BattlePassConfigData& row) const override {
        // The same column as Index_Id, as text: Id 3 gives "3". Change the two together.
        return std::to_string(row.Id);
    }
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::BattlePassConfig)
