#pragma once

#include "framework/config/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class TableRow;
}

namespace Tolvane {

/// One row of EndlessWaveConfig, in the sheet's column order.
struct EndlessWaveConfigData {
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
    float SpeedScale = 0;
    int GoldEachZombie = 0;
    int WaveTimeInSeconds = 0;

    static void Read(const engine::TableRow& source, EndlessWaveConfigData& row);
    bool operator==(const EndlessWaveConfigData&) const = default;
};

/// The goldrush waves; the row at the saved goldrush index is the current wave.
class EndlessWaveConfig : public ConfigTable<EndlessWaveConfig, EndlessWaveConfigData> {
public:
    std::map<int, const EndlessWaveConfigData*> Index_WaveID;

    const char* DataType() const override { return "Tolvane.EndlessWaveConfigData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_WaveID, &EndlessWaveConfigData::WaveID); }

protected:
    std::optional<std::string> IndexKey(const EndlessWaveConfigData& row) const override {
        return std::to_string(row.WaveID);
    }
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::EndlessWaveConfig)
