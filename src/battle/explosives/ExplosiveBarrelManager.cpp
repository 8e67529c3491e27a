/*
 * Picks the barrels for a wave by reparenting them. OnStart takes seed and total from the endless
 * row when a player exists outside normal mode, otherwise from the battle row; without a loader
 * nothing is moved.
 */
#include "battle/explosives/ExplosiveBarrelManager.h"

#include "battle/explosives/ExplosiveBarrel.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "framework/common/ProjectUtils.h"
#include "weapons/player/Player.h"

namespace Grimhollow {

const Tolvane::BattleWaveConfigData* ExplosiveBarrelManager::waveConfig() const {
    auto* loader = WaveConfigLoader::Instance();
    return loader != nullptr ? &loader->currentWaveConfig : nullptr;
}

const Tolvane::EndlessWaveConfigData* ExplosiveBarrelManager::goldrushWaveConfig() const {
    auto* loader = WaveConfigLoader::Instance();
    return loader != nullptr ? &loader->currentEndlessWaveConfig : nullptr;
}

void ExplosiveBarrelManager::OnStart() {
    auto* player = Player::Instance();
    if (player != nullptr && !player->IsNormalMode()) {
        if (const auto* row = goldrushWaveConfig()) {
            Choose(row->BarrelSeed, row->TotalBarel);
        }
    } else if (const auto* row = waveConfig()) {
        Choose(row->BarrelSeed, row->TotalBarel);
    }
}

void ExplosiveBarrelManager::Choose(int seed, int total) {
    // Shuffling a copy leaves `barrels` in its set order, so the same seed gives the same choice
    // again.
    std::vector<engine::Ref<ExplosiveBarrel>> order = barrels;
    engine::Random random(static_cast<std::uint64_t>(seed));
    Tolvane::ProjectUtils::Shuffle(order, random);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!order[i]) {
            continue;
        }
        // With 5 barrels and a total of 3, places 0 to 2 stay; 0 parks all. An empty entry still
        // uses up its place.
        bool inPlay = static_cast<int>(i) < total;
        order[i]->transform().SetParent(inPlay ? &transform() : Unused.Get());
    }
}

} // namespace Grimhollow
