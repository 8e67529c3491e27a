#include "battle/flow/Scoring.h"

#include "engine/core/Log.h"
#include "weapons/Player.h"

void Scoring::Reset(Grimhollow::ResetMode mode) {
    ZombieKilledInWave.SetValue(0);
    GoldInWave.SetValue(0);
    Player* player = Player::Instance();
    if (player != nullptr && player->gameMode == Tolvane::GameDefine::EGameMode::Goldrush &&
        mode != Grimhollow::ResetMode::NEXT_LEVEL) {
        GoldInGoldRush.SetValue(0);
    }
}

void Scoring::Test_PrintInfo() {
    engine::Log::Info("ZombieKilledInWave: {}", ZombieKilledInWave.Value());
    engine::Log::Info("GoldInWave: {}", GoldInWave.Value());
    engine::Log::Info("ZombiesInWave: {}", ZombiesInWave.Value());
    engine::Log::Info("GoldInGoldRush: {}", GoldInGoldRush.Value());
}
