/*
 * Copies the current normal or goldrush row into one common WaveRow, so the spawner can handle
 * both modes with the same code. The result is a copy, and later changes to the loader do not
 * reach it.
 */
#include "battle/waves/WaveRow.h"

#include "data/waves/WaveConfigLoader.h"

namespace Grimhollow {

namespace {

// Works for both row types because they share these field names; one without them would not
// compile.
template <class Row>
WaveRow From(const Row& row) {
    WaveRow view;
    view.RandomSeed = row.RandomSeed;
    view.MaxZombieAppear = row.MaxZombieAppear;
    view.Weather = row.Weather;
    view.TotalZombieHp = row.TotalZombieHp;
    view.TotalBossHp = row.TotalBossHp;
    view.RewardGold = row.RewardGold;
    // Index 0 holds type 1, so the bosses 8 and 9 sit at 7 and 8.
    view.typeCounts = {row.Type1Count, row.Type2Count, row.Type3Count, row.Type4Count, row.Type5Count,
                       row.Type6Count, row.Type7Count, row.Type8Count, row.Type9Count};
    return view;
}

} // namespace

WaveRow WaveRow::Current(bool normalMode) {
    auto* loader = WaveConfigLoader::Instance();
    if (loader == nullptr) {
        return {};
    }
    return normalMode ? From(loader->currentWaveConfig) : From(loader->currentEndlessWaveConfig);
}

// Reads the normal row in either mode. Without a loader the 0 makes waveDuration 0, and OnUpdate
// then skips the curve.
float WaveRow::NormalSpawnTime() {
    auto* loader = WaveConfigLoader::Instance();
    return loader != nullptr ? loader->currentWaveConfig.SpawnTime : 0.0f;
}

} // namespace Grimhollow
