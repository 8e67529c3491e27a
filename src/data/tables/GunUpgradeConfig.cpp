/*
 * Reads gun levels from sheet rows and exports them as JSON, with seventeen columns listed once in
 * each direction. A row stands for one level of one gun, tied to it by GunID. Prices, damage,
 * ammunition and accuracy are whole numbers; Aoe is the one float.
 */
#include "data/tables/GunUpgradeConfig.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::GunUpgradeConfig, "Tolvane.GunUpgradeConfig")

namespace Tolvane {

void GunUpgradeConfigData::Read(const engine::TableRow& source, GunUpgradeConfigData& row) {
    source.Read("UpgradeID", row.UpgradeID);
    source.Read("GunID", row.GunID);
    source.Read("GunLevel", row.GunLevel);
    source.Read("GoldPrice", row.GoldPrice);
    source.Read("DiamondPrice", row.DiamondPrice);
    source.Read("UnlockLevel", row.UnlockLevel);
    source.Read("Damage", row.Damage);
    source.Read("FireRateInRpm", row.FireRateInRpm);
    source.Read("ReloadTime", row.ReloadTime);
    source.Read("ClipSize", row.ClipSize);
    source.Read("TotalAmmoInWave", row.TotalAmmoInWave);
    source.Read("Aoe", row.Aoe);
    source.Read("Spreading", row.Spreading);
    source.Read("DefaultAccuracy", row.DefaultAccuracy);
    source.Read("MinAccuracy", row.MinAccuracy);
    source.Read("RecoilPercent", row.RecoilPercent);
    source.Read("CounterRecoilPercent", row.CounterRecoilPercent);
}

void to_json(nlohmann::json& json, const GunUpgradeConfigData& row) {
    json = nlohmann::json::object();
    json["UpgradeID"] = row.UpgradeID;
    json["GunID"] = row.GunID;
    json["GunLevel"] = row.GunLevel;
    json["GoldPrice"] = row.GoldPrice;
    json["DiamondPrice"] = row.DiamondPrice;
    json["UnlockLevel"] = row.UnlockLevel;
    json["Damage"] = row.Damage;
    json["FireRateInRpm"] = row.FireRateInRpm;
    json["ReloadTime"] = row.ReloadTime;
    json["ClipSize"] = row.ClipSize;
    json["TotalAmmoInWave"] = row.TotalAmmoInWave;
    // The float is widened to double for JSON, so 2.5 prints as 2.5 but 0.1 prints as
    // 0.10000000149011612.
    json["Aoe"] = row.Aoe;
    json["Spreading"] = row.Spreading;
    json["DefaultAccuracy"] = row.DefaultAccuracy;
    json["MinAccuracy"] = row.MinAccuracy;
    json["RecoilPercent"] = row.RecoilPercent;
    json["CounterRecoilPercent"] = row.CounterRecoilPercent;
}

std::string GunUpgradeConfig::ToJson() const {
    // The array keeps the rows in table order. That order carries meaning here, since a gun's rows
    // in sequence are its levels, so an export must not be sorted before it is compared or loaded.
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
