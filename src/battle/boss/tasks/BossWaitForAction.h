#pragma once

#include "battle/boss/tasks/BossTask.h"

namespace Grimhollow {

/// The breather between two attacks, longer in a hole, counted in real time.
class BossWaitForAction : public BossTask {
public:
    static constexpr float WaitInHole = 7; ///< real seconds
    static constexpr float WaitOnGround = 4;
    float timer = 0;
    float wait = WaitOnGround;

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
};

} // namespace Grimhollow
