#pragma once

#include "data/weapons/GunType.h"
#include "framework/config/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class TableRow;
}

namespace Tolvane {

/// One row of GunConfig, in the sheet's column order.
struct GunConfigData {
    int GunID = 0;
    std::string GunName;
    Grimhollow::GunType GunType{};
    bool UnlockOnDefault = false;
    bool UnlimitedAmmo = false;
    bool NoReload = false;
    int BulletAmount = 0;
    std::string Description;
    std::string Prefab;
    int UnlockOnMission = 0;

    static void Read(const engine::TableRow& source, GunConfigData& row);
    bool operator==(const GunConfigData&) const = default;
};

/// Guns, one row a gun: the loadout slot and the rules that no level changes.
class GunConfig : public ConfigTable<GunConfig, GunConfigData> {
public:
    std::map<int, const GunConfigData*> Index_GunID;
    OrderedGroup<Grimhollow::GunType, GunConfigData> Group_GunType;

    const char* DataType() const override { return "Tolvane.GunConfigData"; }
    std::string ToJson() const override;
    void BuildIndexers() override { BuildIndex(Index_GunID, &GunConfigData::GunID); }
    void BuildGroups() override { BuildGroup(Group_GunType, &GunConfigData::GunType); }

protected:
    std::optional<std::string> IndexKey(const GunConfigData& row) const override {
        return std::to_string(row.GunID);
    }
};

} // namespace Tolvane

TOLVANE_DECLARE_TYPE(Tolvane::GunConfig)
