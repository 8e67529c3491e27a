#pragma once

#include "battle/boss/tasks/BossTask.h"
#include "engine/behaviour/Shared.h"

#include <glm/vec3.hpp>

namespace Grimhollow {

/// The rest between two attacks: standing, or pacing between the arena's two walk points.
class MovingArround : public BossTask {
public:
    static constexpr float MeleeRest = 1;  ///< game seconds next to the player before the blow
    static constexpr float TurnRate = 360; ///< degrees a second towards the walk target
    static constexpr float ArriveDistance = 0.1f;
    engine::Shared<bool> isAttackMelee;
    engine::Shared<bool> hasJumping;
    engine::Shared<int> randomIdleOrMove; ///< 0 stands, 1 or 2 walks; chosen by the tree
    float speed = 2;                      ///< metres a second
    float timeRest = 3;                   ///< game seconds
    float timer = 0;

    void Fields(engine::TaskFields& fields) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    bool Skips() const;
    void Walk();

    glm::vec3 target_{0};
    int targetIndex_ = 0;
    bool walking_ = false;
};

} // namespace Grimhollow
