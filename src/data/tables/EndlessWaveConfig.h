/*
 * Defines the endless waves as battle-wave rows with three more columns, and the table that maps
 * them by WaveID. Columns is the single list of names and fields: Read and to_json both walk it
 * with their own visitor, so a column added there is both loaded and exported.
 */
#pragma once

#include "data/tables/BattleWaveConfig.h"
#include "framework/config/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class TableRow;
}

namespace Tolvane {

/// One row of EndlessWaveConfig: a day's columns, then the goldrush's own three.
struct EndlessWaveConfigData : BattleWaveConfigData {
    float SpeedScale = 0;
    int GoldEachZombie = 0;
    int WaveTimeInSeconds = 0;

    // Row is deduced as const when exporting and non-const when reading, which lets one list serve
    // both.
    template <class Row, class Visit>
    static void Columns(Row& row, Visit&& visit) {
        // The base columns go first, and visit is passed on without forwarding because it is
        // called again below.
        BattleWaveConfigData::Columns(row, visit);
        visit("SpeedScale", row.SpeedScale);
        visit("GoldEachZombie", row.GoldEachZombie);
        visit("WaveTimeInSeconds", row.WaveTimeInSeconds);
    }
    static void Read(const engine::TableRow& source, EndlessWaveConfigData& row);
    bool operator==(const EndlessWaveConfigData&) const = default;
};

/// The goldrush waves; the row at the saved goldrush index is the current wave.
class EndlessWaveConfig : public ConfigTable<EndlessWaveConfig, EndlessWaveConfigData> {
public:
    std::map<int, const EndlessWaveConfigData*> Index_WaveID;

    const char* DataType() const override { return "Tolvane.EndlessWaveConfigData"; }
    std::string ToJson() const override;
    void BuildIndexers() override {
        // WaveID is inherited, so its member pointer names the base struct; the cast makes it
        // match the row type of the map.
        BuildIndex(Index_WaveID, static_cast<int EndlessWaveConfigData::*>(&EndlessWaveConfigData::WaveID));
    }

protected:
    std::optional<std::string> IndexKey(const EndlessWaveConfigData& row) const override {
        return std::to_string(row.WaveID);
    }
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::EndlessWaveConfig)
