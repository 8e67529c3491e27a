#pragma once

#include "framework/config/ConfigTable.h"

#include <string>

namespace engine {
class TableRow;
}

namespace Tolvane {

/// One day of the normal mode. Only the fields the screens read are declared here so far.
struct BattleWaveConfigData {
    int WaveID = 0;
    std::string WaveName;

    static void Read(const engine::TableRow& source, BattleWaveConfigData& row);
    bool operator==(const BattleWaveConfigData&) const = default;
};

class BattleWaveConfig : public ConfigTable<BattleWaveConfig, BattleWaveConfigData> {
public:
    const char* DataType() const override { return "Tolvane.BattleWaveConfigData"; }
    std::string ToJson() const override;
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::BattleWaveConfig)
