// TEMPORARY: the battle-pass developer replaces this file with the battle pass.
#include "battlepass/BattlePassManager.h"

namespace Grimhollow {

// No tokens are planned until the battle pass plans them at the battle start, so a kill pays nothing.
void BattlePassManager::CollectTokenFromZombieDead(glm::vec3 /*zombiePos*/) {}
void BattlePassManager::PrepareTokenQuantity(int /*totalZombie*/) {}

} // namespace Grimhollow
