#pragma once

#include "battle/explosives/Explosive.h"
#include "framework/pools/IPooledObject.h"

namespace Grimhollow {

/// A bare pooled blast (pool "Explosive"): whoever takes it sets damage and radius and explodes it.
class ExplosiveZone : public Explosive, public Tolvane::IPooledObject {
public:
    static constexpr const char* PoolTag = "Explosive";

    void Reset(ResetMode mode) override;
    void OnObjectSpawn() override {}
    void OnObjectDespawn() override {}
};

} // namespace Grimhollow
