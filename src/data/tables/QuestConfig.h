/*
 * Defines the battle-pass quests as a typed table, mapped by their text Id once BuildIndexers has
 * run. Each quest also carries a BattlePassId, which is not indexed, so finding the quests of one
 * pass means going through the rows.
 */
#pragma once

#include "data/tables/QuestTierType.h"
#include "framework/config/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class TableRow;
}

namespace Tolvane {

/// One row of QuestConfig, in the sheet's column order.
struct QuestConfigData {
    std::string Id;
    std::string BattlePassId;
    std::string QuestTime;
    // Value-initialised to Free, which is 0, so a row without a tier counts as a free quest.
    QuestTierType QuestTier{};
    std::string QuestKey;
    std::string QuestName;
    std::string QuestValue;
    int QuestReward = 0;
    int QuestDiamond = 0;
    std::string QuestDescription;

    static void Read(const engine::TableRow& source, QuestConfigData& row);
    bool operator==(const QuestConfigData&) const = default;
};

/// The battle pass's weekly quests.
class QuestConfig : public ConfigTable<QuestConfig, QuestConfigData> {
public:
    std::map<std::string, const QuestConfigData*> Index_Id;

    const char* DataType() const override { return "Tolvane.QuestConfigData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_Id, &QuestConfigData::Id); }

protected:
    std::optional<std::string> IndexKey(const QuestConfigData& row) const override { return row.Id; }
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::QuestConfig)
