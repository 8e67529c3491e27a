/*
 * Picks the wait once at the start, 7 seconds in a hole and 4 elsewhere, so leaving the hole
 * midway does not shorten it.
 */
#include "battle/boss/tasks/BossWaitForAction.h"

#include "battle/zombie/Zombie.h"
#include "engine/scene/Transform.h"

namespace Grimhollow {

void BossWaitForAction::OnStart() {
    timer = 0;
    wait = HasBoss() && Boss().isInHole ? WaitInHole : WaitOnGround;
}

engine::TaskStatus BossWaitForAction::OnUpdate() {
    timer += RealDelta();
    return timer >= wait ? engine::TaskStatus::Success : engine::TaskStatus::Running;
}

} // namespace Grimhollow
