// TEMPORARY: the bosses' developer replaces this file with the boss's own handling of the blow.
#include "battle/boss/BossWeakness.h"

namespace Grimhollow {

void BossWeakness::TakeDamage(int damage) {
    damageTaken += damage;
}

} // namespace Grimhollow
