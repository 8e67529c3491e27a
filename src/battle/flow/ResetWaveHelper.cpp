#include "battle/flow/ResetWaveHelper.h"

#include "battle/flow/IResetable.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "weapons/Player.h"

#include <vector>

bool ResetWaveHelper::IsNormalMode() {
    Player* player = Player::Instance();
    return player == nullptr || player->gameMode == Tolvane::GameDefine::EGameMode::Normal;
}

void ResetWaveHelper::Reset(Grimhollow::ResetMode mode) {
    if (auto* loader = Grimhollow::WaveConfigLoader::Instance()) {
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
        if (component) {
            dynamic_cast<IResetable&>(*component).Reset(mode);
        }
    }
}
