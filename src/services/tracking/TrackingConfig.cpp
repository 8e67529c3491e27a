/*
 * Reads a settings row by its two column names and writes the whole table as a JSON array of
 * objects under those same names, so a rename has to reach both Read and to_json.
 */
#include "services/tracking/TrackingConfig.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::Tracking::TrackingConfig, "Tolvane.Tracking.TrackingConfig")

namespace Tolvane::Tracking {

void TrackingConfigData::Read(const engine::TableRow& source, TrackingConfigData& row) {
    source.Read("FieldName", row.FieldName);
    source.Read("FieldValue", row.FieldValue);
}

void to_json(nlohmann::json& json, const TrackingConfigData& row) {
    json = {{"FieldName", row.FieldName}, {"FieldValue", row.FieldValue}};
}

std::string TrackingConfig::ToJson() const {
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane::Tracking
