#pragma once

#include "battle/boss/tasks/BossTask.h"
#include "engine/behaviour/Shared.h"

namespace Grimhollow {

/// One throw of the female: she reaches for a load (or a barrel in her hole) and throws it at the gun.
class FemaleBossAttack : public BossTask {
public:
    static constexpr float PickSeconds = 1;     ///< game seconds she reaches for her load
    static constexpr float ThrowSeconds = 1.5f; ///< game seconds from the start to the throw
    engine::Shared<bool> isAttacking;
    float timer = 0;

    void Fields(engine::TaskFields& fields) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
};

} // namespace Grimhollow
