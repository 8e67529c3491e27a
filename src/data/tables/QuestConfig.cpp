/*
 * Reads battle-pass quests from sheet rows and exports them as JSON. Ids, QuestTime and QuestValue
 * stay text throughout, and the two reward amounts are integers.
 */
#include "data/tables/QuestConfig.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::QuestConfig, "Tolvane.QuestConfig")

namespace Tolvane {

void QuestConfigData::Read(const engine::TableRow& source, QuestConfigData& row) {
    source.Read("Id", row.Id);
    source.Read("BattlePassId", row.BattlePassId);
    source.Read("QuestTime", row.QuestTime);
    // QuestTier is read as an int and cast when Read succeeds, so a failed read does not reset the
    // tier. A 1 becomes Premium, and to_json writes it back as 1.
    int questTierValue = 0;
    if (source.Read("QuestTier", questTierValue)) {
        row.QuestTier = static_cast<QuestTierType>(questTierValue);
    }
    source.Read("QuestKey", row.QuestKey);
    source.Read("QuestName", row.QuestName);
    source.Read("QuestValue", row.QuestValue);
    source.Read("QuestReward", row.QuestReward);
    source.Read("QuestDiamond", row.QuestDiamond);
    source.Read("QuestDescription", row.QuestDescription);
}

void to_json(nlohmann::json& json, const QuestConfigData& row) {
    json = nlohmann::json::object();
    json["Id"] = row.Id;
    json["BattlePassId"] = row.BattlePassId;
    json["QuestTime"] = row.QuestTime;
    json["QuestTier"] = static_cast<int>(row.QuestTier);
    json["QuestKey"] = row.QuestKey;
    json["QuestName"] = row.QuestName;
    // QuestValue is a string, so a target of 5 is exported as "5" in quotes, whereas a QuestReward
    // of 5 is a plain number.
    json["QuestValue"] = row.QuestValue;
    json["QuestReward"] = row.QuestReward;
    json["QuestDiamond"] = row.QuestDiamond;
    json["QuestDescription"] = row.QuestDescription;
}

std::string QuestConfig::ToJson() const {
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
