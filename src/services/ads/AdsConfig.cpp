/*
 * Reads rows of the ads settings table and writes them back as JSON.
 */
#include "services/ads/AdsConfig.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::Ads::AdsConfig, "Tolvane.Ads.AdsConfig")

namespace Tolvane::Ads {

void AdsConfigData::Read(const engine::TableRow& source, AdsConfigData& row) {
    // Both columns stay text; ReadDailyCap does the number parsing.
    source.Read("FieldName", row.FieldName);
    source.Read("FieldValue", row.FieldValue);
}

// The JSON library finds this function by argument-dependent lookup, so it must stay in the
// namespace of AdsConfigData; ToJson depends on it.
void to_json(nlohmann::json& json, const AdsConfigData& row) {
    json = {{"FieldName", row.FieldName}, {"FieldValue", row.FieldValue}};
}

std::string AdsConfig::ToJson() const {
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane::Ads
