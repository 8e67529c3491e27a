#include "data/tables/BattleWaveConfig.h"

#include "engine/assets/TableRow.h"
#include "framework/config/TableType.h"

TOLVANE_DEFINE_TABLE_TYPE(Tolvane::BattleWaveConfig, "Tolvane.BattleWaveConfig")

namespace Tolvane {

void BattleWaveConfigData::Read(const engine::TableRow& source, BattleWaveConfigData& row) {
    source.Read("WaveID", row.WaveID);
    source.Read("WaveName", row.WaveName);
    source.Read("Region", row.Region);
    source.Read("Weather", row.Weather);
    source.Read("RandomSeed", row.RandomSeed);
    source.Read("BarrelSeed", row.BarrelSeed);
    source.Read("TotalBarel", row.TotalBarel);
    source.Read("TotalZombieHp", row.TotalZombieHp);
    source.Read("TotalBossHp", row.TotalBossHp);
    source.Read("RewardGold", row.RewardGold);
    source.Read("SpawnTime", row.SpawnTime);
    source.Read("SpawnType", row.SpawnType);
    source.Read("MaxZombieAppear", row.MaxZombieAppear);
    source.Read("Type1Count", row.Type1Count);
    source.Read("Type2Count", row.Type2Count);
    source.Read("Type3Count", row.Type3Count);
    source.Read("Type4Count", row.Type4Count);
    source.Read("Type5Count", row.Type5Count);
    source.Read("Type6Count", row.Type6Count);
    source.Read("Type7Count", row.Type7Count);
    source.Read("Type8Count", row.Type8Count);
    source.Read("Type9Count", row.Type9Count);
    source.Read("PlayerHpPercent", row.PlayerHpPercent);
    source.Read("GoldBagBase", row.GoldBagBase);
}

void to_json(nlohmann::json& json, const BattleWaveConfigData& row) {
    json = nlohmann::json::object();
    json["WaveID"] = row.WaveID;
    json["WaveName"] = row.WaveName;
    json["Region"] = row.Region;
    json["Weather"] = row.Weather;
    json["RandomSeed"] = row.RandomSeed;
    json["BarrelSeed"] = row.BarrelSeed;
    json["TotalBarel"] = row.TotalBarel;
    json["TotalZombieHp"] = row.TotalZombieHp;
    json["TotalBossHp"] = row.TotalBossHp;
    json["RewardGold"] = row.RewardGold;
    json["SpawnTime"] = row.SpawnTime;
    json["SpawnType"] = row.SpawnType;
    json["MaxZombieAppear"] = row.MaxZombieAppear;
    json["Type1Count"] = row.Type1Count;
    json["Type2Count"] = row.Type2Count;
    json["Type3Count"] = row.Type3Count;
    json["Type4Count"] = row.Type4Count;
    json["Type5Count"] = row.Type5Count;
    json["Type6Count"] = row.Type6Count;
    json["Type7Count"] = row.Type7Count;
    json["Type8Count"] = row.Type8Count;
    json["Type9Count"] = row.Type9Count;
    json["PlayerHpPercent"] = row.PlayerHpPercent;
    json["GoldBagBase"] = row.GoldBagBase;
}

std::string BattleWaveConfig::ToJson() const {
    return nlohmann::json(dataArray).dump();
}

} // namespace Tolvane
