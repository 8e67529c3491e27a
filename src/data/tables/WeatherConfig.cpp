/*
 * Reads weather presets from sheet rows and exports them as JSON. The conditions are separate
 * booleans, so one preset can be cloudy and windy at once.
 */
#include "data/tables/WeatherConfig.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::WeatherConfig, "Tolvane.WeatherConfig")

namespace Tolvane {

void WeatherConfigData::Read(const engine::TableRow& source, WeatherConfigData& row) {
    source.Read("WeatherID", row.WeatherID);
    source.Read("Name", row.Name);
    source.Read("Day", row.Day);
    // This spelling is shared by the column, the field and the JSON key; changing either string
    // changes the data format, not just the code.
    source.Read("Rainning", row.Rainning);
    source.Read("Cloudy", row.Cloudy);
    source.Read("Windy", row.Windy);
    source.Read("Dust", row.Dust);
    source.Read("WhiteBalance", row.WhiteBalance);
}

void to_json(nlohmann::json& json, const WeatherConfigData& row) {
    json = nlohmann::json::object();
    json["WeatherID"] = row.WeatherID;
    json["Name"] = row.Name;
    json["Day"] = row.Day;
    json["Rainning"] = row.Rainning;
    json["Cloudy"] = row.Cloudy;
    json["Windy"] = row.Windy;
    json["Dust"] = row.Dust;
    json["WhiteBalance"] = row.WhiteBalance;
}

std::string WeatherConfig::ToJson() const {
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
