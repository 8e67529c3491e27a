/*
 * Holds the out-of-line parts of three small tasks: the field lists that expose the shared flags
 * of two of them, and the hole condition.
 */
#include "battle/boss/tasks/CheckBossInHole.h"
#include "battle/boss/tasks/CheckBossMelee.h"
#include "battle/boss/tasks/WaitUntilEndAttack.h"
#include "battle/zombie/Zombie.h"
#include "engine/behaviour/TaskFields.h"
#include "engine/scene/Transform.h"

namespace Grimhollow {

void WaitUntilEndAttack::Fields(engine::TaskFields& fields) {
    fields.Field("isAttacking", isAttacking);
}

engine::TaskStatus CheckBossInHole::OnUpdate() {
    // Without a boss the condition succeeds, the same as for a boss outside its hole.
    return HasBoss() && Boss().isInHole ? engine::TaskStatus::Failure : engine::TaskStatus::Success;
}

void CheckBossMelee::Fields(engine::TaskFields& fields) {
    fields.Field("isAttackMelee", isAttackMelee);
}

} // namespace Grimhollow
