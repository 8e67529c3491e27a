#pragma once

#include "battle/boss/tasks/BossTask.h"
#include "engine/behaviour/Shared.h"

#include <glm/vec3.hpp>

#include <string>

namespace Grimhollow {

/// One attack of the male: the next action of its pattern (a throw, the barrel over its head, or the
/// leap at the player), a barrel from its hole, or, next to the player, the near blow.
class MaleBossAttack : public BossTask {
public:
    static constexpr float PickCalm = 1; ///< game seconds it reaches for its load
    static constexpr float PickAngry = 0.5f;
    static constexpr float ThrowAfterCalm = 0.5f; ///< game seconds from letting go of the pick to the throw
    static constexpr float ThrowAfterAngry = 0.25f;
    engine::Shared<bool> isAttacking;
    engine::Shared<bool> hasJumping;
    engine::Shared<bool> isMeleeAttacking;
    engine::Shared<glm::vec3> postionJumpReturn;
    std::string action;
    float timer = 0;

    void Fields(engine::TaskFields& fields) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    engine::TaskStatus LeapAtPlayer();
};

} // namespace Grimhollow
