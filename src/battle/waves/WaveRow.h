#pragma once

#include <array>

namespace Grimhollow {

/// The fields of the active wave row that spawning reads, the same for a day and a goldrush wave.
struct WaveRow {
    int RandomSeed = 0;
    int MaxZombieAppear = 0;
    int Weather = 0;
    int TotalZombieHp = 0;
    int TotalBossHp = 0;
    int RewardGold = 0;
    std::array<int, 9> typeCounts{}; ///< Type1Count to Type9Count

    /// The row of the mode being played, from the wave loader's copies.
    static WaveRow Current(bool normalMode);
    /// The normal day's spawn time, seconds a slot; the goldrush uses it too.
    static float NormalSpawnTime();
};

} // namespace Grimhollow
