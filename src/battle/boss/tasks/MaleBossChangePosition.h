#pragma once

#include "battle/boss/tasks/BossJumpTask.h"

#include <glm/vec3.hpp>

namespace Grimhollow {

/// The male's change of place, as the female's; in melee mode instead the leap back from the player to
/// where it jumped from, with no new entrance after it.
class MaleBossChangePosition : public BossJumpTask {
public:
    static constexpr float SinkSeconds = 1;   ///< game seconds the way down a hole takes
    static constexpr float ReturnSeconds = 2; ///< game seconds the leap back from the player is given
    engine::Shared<bool> isMeleeAttacking;
    engine::Shared<bool> hasSummonWife;
    engine::Shared<glm::vec3> postionJumpReturn;
    bool isMutantJumping = false;

    bool CheckBossIsMutantJumping() const { return isMutantJumping; }
    void Fields(engine::TaskFields& fields) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    enum class Way { Hole, Melee, Leap };
    Way way_ = Way::Leap;
};

} // namespace Grimhollow
