#pragma once

#include "framework/config/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class TableRow;
}

namespace Tolvane {

/// One row of ZombieConfig, in the sheet's column order.
struct ZombieConfigData {
    int ZombieID = 0;
    std::string ZombieName;
    int ZombieType = 0;
    float HpScale = 0;
    float Attack = 0;
    float Speed = 0;

    static void Read(const engine::TableRow& source, ZombieConfigData& row);
    bool operator==(const ZombieConfigData&) const = default;
};

/// Zombie kinds, looked up by the spawner for each wave slot.
class ZombieConfig : public ConfigTable<ZombieConfig, ZombieConfigData> {
public:
    std::map<int, const ZombieConfigData*> Index_ZombieID;

    const char* DataType() const override { return "Tolvane.ZombieConfigData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_ZombieID, &ZombieConfigData::ZombieID); }

protected:
    std::optional<std::string> IndexKey(const ZombieConfigData& row) const override {
        return std::to_string(row.ZombieID);
    }
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::ZombieConfig)
