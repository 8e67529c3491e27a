#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Grimhollow {

/// The three things a boss throws; each has its own pool, named in `PoolTag`.
enum class BossObjectType { HamlegHasBarrel = 0, HamlegNormal = 1, Barrel = 2 };

struct BossObjectPools {
    static constexpr const char* HamLegHasBarrel = "BossHamLegHasBarrel";
    static constexpr const char* HamLegNormal = "BossHamLegNormal";
    static constexpr const char* ExplosiveBarrel = "BossExplosiveBarrel";

    static const char* PoolTag(BossObjectType type) {
        switch (type) {
        case BossObjectType::HamlegHasBarrel:
            return HamLegHasBarrel;
        case BossObjectType::HamlegNormal:
            return HamLegNormal;
        default:
            return ExplosiveBarrel;
        }
    }
};

/// One entry of the HUD's radar: a pooled thrown object and its kind.
struct BossRadarObjectData {
    BossObjectType bossObjectRadarType = BossObjectType::Barrel;
    engine::Ref<engine::GameObject> gameObject;
};

} // namespace Grimhollow
