/*
 * Defines the weather presets as a typed table, filled through Read and mapped by WeatherID in
 * BuildIndexers. The ID is a column of its own and need not equal the row's position, so the two
 * must not be swapped when picking a preset.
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

/// One row of WeatherConfig, in the sheet's column order.
struct WeatherConfigData {
    int WeatherID = 0;
    std::string Name;
    bool Day = false;
    bool Rainning = false;
    bool Cloudy = false;
    bool Windy = false;
    bool Dust = false;
    float WhiteBalance = 0;

    static void Read(const engine::TableRow& source, WeatherConfigData& row);
    // Compares field by field, with WhiteBalance matched exactly and without a tolerance.
    bool operator==(const WeatherConfigData&) const = default;
};

/// Weather presets, read by position.
class WeatherConfig : public ConfigTable<WeatherConfig, WeatherConfigData> {
public:
    std::map<int, const WeatherConfigData*> Index_WeatherID;

    const char* DataType() const override { return "Tolvane.WeatherConfigData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_WeatherID, &WeatherConfigData::WeatherID); }

protected:
    std::optional<std::string> IndexKey(const WeatherConfigData& row) const override {
        return std::to_string(row.WeatherID);
    }
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::WeatherConfig)
