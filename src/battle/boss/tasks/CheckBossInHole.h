#pragma once

#include "battle/boss/tasks/BossTask.h"

namespace Grimhollow {

/// A condition of the boss tree: fails while the boss is in its hole.
class CheckBossInHole : public BossTask {
public:
    engine::TaskStatus OnUpdate() override;
};

} // namespace Grimhollow
