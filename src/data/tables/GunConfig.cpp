/*
 * Reads guns from sheet rows and exports them as JSON under the same names. Most columns go
 * straight into their fields, but the gun type is an enum and crosses as an integer both ways.
 */
#include "data/tables/GunConfig.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::GunConfig, "Tolvane.GunConfig")

namespace Tolvane {

void GunConfigData::Read(const engine::TableRow& source, GunConfigData& row) {
    source.Read("GunID", row.GunID);
    source.Read("GunName", row.GunName);
    // Read fills an int, which is cast afterwards. The cast sits behind the result of Read, so
    // when no value is delivered GunType keeps what it had and the placeholder 0 is not copied
    // over it.
    int gunTypeValue = 0;
    if (source.Read("GunType", gunTypeValue)) {
        row.GunType = static_cast<Grimhollow::GunType>(gunTypeValue);
    }
    source.Read("UnlockOnDefault", row.UnlockOnDefault);
    source.Read("UnlimitedAmmo", row.UnlimitedAmmo);
    source.Read("NoReload", row.NoReload);
    source.Read("BulletAmount", row.BulletAmount);
    source.Read("Description", row.Description);
    source.Read("Prefab", row.Prefab);
    source.Read("UnlockOnMission", row.UnlockOnMission);
}

void to_json(nlohmann::json& json, const GunConfigData& row) {
    json = nlohmann::json::object();
    json["GunID"] = row.GunID;
    json["GunName"] = row.GunName;
    // Written as a number, the form that Read takes back.
    json["GunType"] = static_cast<int>(row.GunType);
    json["UnlockOnDefault"] = row.UnlockOnDefault;
    json["UnlimitedAmmo"] = row.UnlimitedAmmo;
    json["NoReload"] = row.NoReload;
    json["BulletAmount"] = row.BulletAmount;
    json["Description"] = row.Description;
    json["Prefab"] = row.Prefab;
    json["UnlockOnMission"] = row.UnlockOnMission;
}

std::string GunConfig::ToJson() const {
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
