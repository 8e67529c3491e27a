#pragma once
// TEMPORARY: the battle-pass developer replaces this file with the battle pass; only what the zombies call is
// declared.

#include <glm/vec3.hpp>

#include <vector>

namespace Grimhollow {

/// The battle pass: tokens dropped by killed zombies.
class BattlePassManager {
public:
    /// Pays the token planned for this kill, if any, and moves on to the next kill.
    static void CollectTokenFromZombieDead(glm::vec3 zombiePos);
    /// Spreads the wave's tokens over the kill indices, at every battle start.
    static void PrepareTokenQuantity(int totalZombie);
};

} // namespace Grimhollow
