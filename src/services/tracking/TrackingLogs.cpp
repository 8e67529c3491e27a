/*
 * Reads the rows that tie a trigger to an event and writes the table back as a JSON array under
 * the same column names.
 */
#include "services/tracking/TrackingLogs.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::Tracking::TrackingLogs, "Tolvane.Tracking.TrackingLogs")

namespace Tolvane::Tracking {

void TrackingLogsData::Read(const engine::TableRow& source, TrackingLogsData& row) {
    source.Read("TrackingName", row.TrackingName);
    source.Read("Trigger", row.Trigger);
    // Params and SummableIndex may be absent from a row, while the other three columns are read as
    // required.
    source.ReadOptional("Params", row.Params);
    source.ReadOptional("SummableIndex", row.SummableIndex);
    source.Read("TrackingProviders", row.TrackingProviders);
}

// The JSON library finds this overload by the row's namespace when ToJson converts the row vector,
// so it has to stay in this one.
void to_json(nlohmann::json& json, const TrackingLogsData& row) {
    json = {{"TrackingName", row.TrackingName},
            {"Trigger", row.Trigger},
            {"Params", row.Params},
            {"SummableIndex", row.SummableIndex},
            {"TrackingProviders", row.TrackingProviders}};
}

std::string TrackingLogs::ToJson() const {
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane::Tracking
