#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace Grimhollow {

/// The battle pass: tokens dropped by killed zombies.
class BattlePassManager {
public:
    /// Pays the token planned for this kill, if any, and moves on to the next kill.
    static void CollectTokenFromZombieDead(glm::vec3 zombiePos);
};

} // namespace Grimhollow
