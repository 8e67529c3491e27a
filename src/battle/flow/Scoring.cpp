/*
 * Clears the wave's kill and gold counters at each reset and can log the current figures.
 */
#include "battle/flow/Scoring.h"

#include "engine/core/Log.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

namespace Grimhollow {

void Scoring::Reset(ResetMode mode) {
    ZombieKilledInWave.SetValue(0);
    GoldInWave.SetValue(0);
    Player* player = Player::Instance();
    // Goldrush gold adds up over chained waves: NEXT_LEVEL keeps it, any other mode clears it, and
    // in normal mode it is left alone.
    if (player != nullptr && player->gameMode == Tolvane::GameDefine::EGameMode::Goldrush &&
        mode != ResetMode::NEXT_LEVEL) {
        GoldInGoldRush.SetValue(0);
    }
}

void Scoring::Test_PrintInfo() {
    engine::Log::Info("ZombieKilledInWave: {}", ZombieKilledInWave.Value());
    engine::Log::Info("GoldInWave: {}", GoldInWave.Value());
    engine::Log::Info("ZombiesInWave: {}", ZombiesInWave.Value());
    engine::Log::Info("GoldInGoldRush: {}", GoldInGoldRush.Value());
}

} // namespace Grimhollow
