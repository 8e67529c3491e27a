/*
 * Fills battle pass tier rows from the sheet by column name and writes the table back as a JSON
 * array.
 */
#include "data/tables/BattlePassRewardConfig.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::BattlePassRewardConfig, "Tolvane.BattlePassRewardConfig")

namespace Tolvane {

void BattlePassRewardConfigData::Read(const engine::TableRow& source, BattlePassRewardConfigData& row) {
    source.Read("id", row.id);
    source.Read("BattlePassId", row.BattlePassId);
    source.Read("Tier", row.Tier);
    source.Read("TokenRequest", row.TokenRequest);
    source.Read("FreeRewardType", row.FreeRewardType);
    // The column is asked for under exactly this spelling, and to_json writes the same one.
    // Renaming it means changing the sheet, this line and the writer together.
    source.Read("FreeRewardQuantily", row.FreeRewardQuantily);
    source.Read("PremiumRewardType", row.PremiumRewardType);
    source.Read("PremiumRewardQuantily", row.PremiumRewardQuantily);
    source.Read("Diamon", row.Diamon);
    // TokenQuantity is text while TokenRequest above is a number; the field's type decides how the
    // cell is read.
    source.Read("TokenQuantity", row.TokenQuantity);
}

void to_json(nlohmann::json& json, const BattlePassRewardConfigData& row) {
    // Drops whatever the value held, so the result has these members and no others.
    json = nlohmann::json::object();
    json["id"] = row.id;
    json["BattlePassId"] = row.BattlePassId;
    json["Tier"] = row.Tier;
    json["TokenRequest"] = row.TokenRequest;
    json["FreeRewardType"] = row.FreeRewardType;
    json["FreeRewardQuantily"] = row.FreeRewardQuantily;
    json["PremiumRewardType"] = row.PremiumRewardType;
    json["PremiumRewardQuantily"] = row.PremiumRewardQuantily;
    json["Diamon"] = row.Diamon;
    json["TokenQuantity"] = row.TokenQuantity;
}

std::string BattlePassRewardConfig::ToJson() const {
    // Rows keep their table order in the array, while the members inside each row come out sorted
    // by name.
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
