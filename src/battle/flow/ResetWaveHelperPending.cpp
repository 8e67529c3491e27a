// TEMPORARY: the battle developer replaces this file with the wave reset.
#include "battle/flow/ResetWaveHelper.h"

#include "data/waves/WaveConfigLoader.h"
#include "weapons/player/Player.h"

void ResetWaveHelper::Reset(Grimhollow::ResetMode mode) {
    if (auto* loader = Grimhollow::WaveConfigLoader::Instance()) {
        loader->LoadWaveConfig(mode, IsNormalMode());
    }
}

bool ResetWaveHelper::IsNormalMode() {
    auto* player = Grimhollow::Player::Instance();
    return player == nullptr || player->IsNormalMode();
}
