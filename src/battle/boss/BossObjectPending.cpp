// TEMPORARY: the bosses' developer replaces this file with the boss's own handling of the blow.
#include "battle/boss/BossObject.h"

namespace Grimhollow {

void BossObject::TakeDamage(int damage) {
    damageTaken += damage;
}

} // namespace Grimhollow
