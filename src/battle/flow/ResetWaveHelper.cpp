/*
 * Restarts a wave in two steps: the wave config is loaded for the given mode, then every
 * IResetable component resets with that same mode. This order lets a component's Reset read the
 * new wave's rows.
 */
#include "battle/flow/ResetWaveHelper.h"

#include "battle/wave/IResetable.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <vector>

namespace Grimhollow {

bool ResetWaveHelper::IsNormalMode() {
    Player* player = Player::Instance();
    return player == nullptr || player->gameMode == Tolvane::GameDefine::EGameMode::Normal;
}

void ResetWaveHelper::Reset(ResetMode mode) {
    if (auto* loader = WaveConfigLoader::Instance()) {
        loader->LoadWaveConfig(mode, IsNormalMode());
    } else {
        engine::Log::Error("ResetWaveHelper: no WaveConfigLoader in the loaded scenes");
    }
    // A snapshot first: resets activate and deactivate objects (pooled zombies go back to their pools).
    std::vector<engine::Ref<engine::Component>> resetables;
    engine::World::Get().ForEachComponent(true, [&](engine::Component& component) {
        if (dynamic_cast<IResetable*>(&component) != nullptr) {
            resetables.emplace_back(&component);
        }
    });
    for (auto& component : resetables) {
        // An earlier Reset in this loop may have destroyed this component, so the Ref is tested
        // before use.
        if (component) {
            dynamic_cast<IResetable&>(*component).Reset(mode);
        }
    }
}

} // namespace Grimhollow
