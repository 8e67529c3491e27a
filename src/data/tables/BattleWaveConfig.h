/*
 * Declares the day row, its column list and the day table. Reading and writing both walk Columns,
 * and the table derives its WaveID index from the rows. The rows can be replaced while the game
 * runs, by RemoteConfigApply::BattleWave, which rebuilds the index straight after.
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

/// One row of BattleWaveConfig, in the sheet's column order.
struct BattleWaveConfigData {
    // The key of the index, not the row's position: the saved day index counts rows from 0, so
    // index 0 is the first row whatever its WaveID.
    int WaveID = 0;
    std::string WaveName;
    int Region = 0;
    int Weather = 0;
    int RandomSeed = 0;
    int BarrelSeed = 0;
    int TotalBarel = 0;
    int TotalZombieHp = 0;
    int TotalBossHp = 0;
    int RewardGold = 0;
    float SpawnTime = 0;
    int SpawnType = 0;
    int MaxZombieAppear = 0;
    int Type1Count = 0;
    int Type2Count = 0;
    int Type3Count = 0;
    int Type4Count = 0;
    int Type5Count = 0;
    int Type6Count = 0;
    int Type7Count = 0;
    int Type8Count = 0;
    int Type9Count = 0;
    int PlayerHpPercent = 0;
    int GoldBagBase = 0;

    /// Every column with its name, in the sheet's order: one list serves reading and writing, here and
    /// in the goldrush's rows, which add three columns to these.
    template <class Row, class Visit>
    static void Columns(Row& row, Visit&& visit) {
        // Row is deduced, so a const row gives const fields for writing and a plain one gives
        // fields to fill. The visitor must accept int, float and std::string. A new column needs
        // both a field above and a line here; without the line it is neither read nor written and
        // keeps its initial value.
        visit("WaveID", row.WaveID);
        visit("WaveName", row.WaveName);
        visit("Region", row.Region);
        visit("Weather", row.Weather);
        visit("RandomSeed", row.RandomSeed);
        visit("BarrelSeed", row.BarrelSeed);
        visit("TotalBarel", row.TotalBarel);
        visit("TotalZombieHp", row.TotalZombieHp);
        visit("TotalBossHp", row.TotalBossHp);
        visit("RewardGold", row.RewardGold);
        visit("SpawnTime", row.SpawnTime);
        visit("SpawnType", row.SpawnType);
        visit("MaxZombieAppear", row.MaxZombieAppear);
        visit("Type1Count", row.Type1Count);
        visit("Type2Count", row.Type2Count);
        visit("Type3Count", row.Type3Count);
        visit("Type4Count", row.Type4Count);
        visit("Type5Count", row.Type5Count);
        visit("Type6Count", row.Type6Count);
        visit("Type7Count", row.Type7Count);
        visit("Type8Count", row.Type8Count);
        visit("Type9Count", row.Type9Count);
        visit("PlayerHpPercent", row.PlayerHpPercent);
        // The order of these calls is the member order of the written JSON, so a new column's
        // place in the list shows in the output.
        visit("GoldBagBase", row.GoldBagBase);
    }
    static void Read(const engine::TableRow& source, BattleWaveConfigData& row);
    // Compares every field, those left out of Columns too, and SpawnTime exactly, without a
    // tolerance.
    bool operator==(const BattleWaveConfigData&) const = default;
};

/// The normal-mode days; the row at the saved day index is the current day.
class BattleWaveConfig : public ConfigTable<BattleWaveConfig, BattleWaveConfigData> {
public:
    // Points into dataArray. Assigning new rows leaves these pointers stale until BuildIndexers
    // has run.
    std::map<int, const BattleWaveConfigData*> Index_WaveID;

    const char* DataType() const override { return "Tolvane.BattleWaveConfigData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_WaveID, &BattleWaveConfigData::WaveID); }

protected:
    std::optional<std::string> IndexKey(const BattleWaveConfigData& row) const override {
        // The text form of the column Index_WaveID uses: WaveID 7 gives "7".
        return std::to_string(row.WaveID);
    }
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::BattleWaveConfig)
