/*
 * Ties sheet names to the table classes that hold their rows, for fourteen tables. It loads
 * nothing itself: it hands each class to ConfigBatch as a template argument together with its
 * name, so that a batch loaded later can find the class. A new table takes an include above and
 * one line in the function.
 */
#include "data/tables/GameTables.h"

#include "data/tables/BattlePassConfig.h"
#include "data/tables/BattlePassRewardConfig.h"
#include "data/tables/BattleWaveConfig.h"
#include "data/tables/ConfigDiamondPack.h"
#include "data/tables/ConfigGoldPack.h"
#include "data/tables/ConfigHealKitPack.h"
#include "data/tables/ConfigOfferPack.h"
#include "data/tables/EndlessWaveConfig.h"
#include "data/tables/GunConfig.h"
#include "data/tables/GunUpgradeConfig.h"
#include "data/tables/ItemConfig.h"
#include "data/tables/QuestConfig.h"
#include "data/tables/WeatherConfig.h"
#include "data/tables/ZombieConfig.h"
#include "framework/config/ConfigBatch.h"

namespace Grimhollow {

void RegisterGameTables() {
    using Tolvane::ConfigBatch;
    // The compiler does not compare the string with the class, so each pair has to be kept in step
    // by hand. The string is the bare sheet name, without the "Tolvane." prefix that the type name
    // carries.
    ConfigBatch::RegisterTable<Tolvane::GunConfig>("GunConfig");
    ConfigBatch::RegisterTable<Tolvane::GunUpgradeConfig>("GunUpgradeConfig");
    ConfigBatch::RegisterTable<Tolvane::ZombieConfig>("ZombieConfig");
    ConfigBatch::RegisterTable<Tolvane::BattleWaveConfig>("BattleWaveConfig");
    ConfigBatch::RegisterTable<Tolvane::EndlessWaveConfig>("EndlessWaveConfig");
    ConfigBatch::RegisterTable<Tolvane::WeatherConfig>("WeatherConfig");
    ConfigBatch::RegisterTable<Tolvane::ItemConfig>("ItemConfig");
    ConfigBatch::RegisterTable<Tolvane::QuestConfig>("QuestConfig");
    ConfigBatch::RegisterTable<Tolvane::BattlePassConfig>("BattlePassConfig");
    ConfigBatch::RegisterTable<Tolvane::BattlePassRewardConfig>("BattlePassRewardConfig");
    ConfigBatch::RegisterTable<Tolvane::ConfigDiamondPack>("ConfigDiamondPack");
    ConfigBatch::RegisterTable<Tolvane::ConfigGoldPack>("ConfigGoldPack");
    ConfigBatch::RegisterTable<Tolvane::ConfigHealKitPack>("ConfigHealKitPack");
    ConfigBatch::RegisterTable<Tolvane::ConfigOfferPack>("ConfigOfferPack");
}

} // namespace Grimhollow
