// TEMPORARY: the battle developer replaces this file with the wave reset.
#include "battle/flow/ResetWaveHelper.h"

#include "data/waves/WaveConfigLoader.h"
#include "weapons/player/Player.h"

namespace Grimhollow {

void ResetWaveHelper::Reset(ResetMode mode) {
    if (auto* loader = WaveConfigLoader::Instance()) {
        loader->LoadWaveConfig(mode, IsNormalMode());
    }
}

bool ResetWaveHelper::IsNormalMode() {
    auto* player = Player::Instance();
    return player == nullptr || player->IsNormalMode();
}

} // namespace Grimhollow
