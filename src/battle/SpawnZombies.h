#pragma once

#include "engine/core/Ref.h"
#include "framework/singletons/GlobalReference.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Grimhollow {

/// The wave spawner and its zombie pools.
class SpawnZombies : public Tolvane::GlobalReference<SpawnZombies> {
public:
    /// Where zombies enter the battle; strays are put back on one of them.
    std::vector<engine::Ref<engine::Transform>> posSpawnStart;
    /// Debug switch: zombies take no damage and show no hit reaction.
    bool isDontHitDamage = false;
};

} // namespace Grimhollow
