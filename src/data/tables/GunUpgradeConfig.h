#pragma once

#include "framework/config/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class TableRow;
}

namespace Tolvane {

/// One row of GunUpgradeConfig, in the sheet's column order.
struct GunUpgradeConfigData {
    int UpgradeID = 0;
    int GunID = 0;
    int GunLevel = 0;
    int GoldPrice = 0;
    int DiamondPrice = 0;
    int UnlockLevel = 0;
    int Damage = 0;
    int FireRateInRpm = 0;
    int ReloadTime = 0;
    int ClipSize = 0;
    int TotalAmmoInWave = 0;
    float Aoe = 0;
    int Spreading = 0;
    int DefaultAccuracy = 0;
    int MinAccuracy = 0;
    int RecoilPercent = 0;
    int CounterRecoilPercent = 0;

    static void Read(const engine::TableRow& source, GunUpgradeConfigData& row);
    bool operator==(const GunUpgradeConfigData&) const = default;
};

/// Gun levels: a gun's rows in table order are its levels 1, 2, 3 and so on.
class GunUpgradeConfig : public ConfigTable<GunUpgradeConfig, GunUpgradeConfigData> {
public:
    const char* DataType() const override { return "Tolvane.GunUpgradeConfigData"; }
    std::string ToJson() const override;
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::GunUpgradeConfig)
