#pragma once

#include "battle/boss/BallisticArc.h"
#include "battle/boss/tasks/BossTask.h"
#include "engine/behaviour/Shared.h"

namespace Grimhollow {

/// A boss task that flies its boss on the ballistic arc (entrances and changes of place) and, for the
/// changes, moves it to another boss point once the task is over.
class BossJumpTask : public BossTask {
public:
    engine::Shared<bool> isWakeUp;
    engine::Shared<bool> isScream;
    float height = 2;     ///< metres of the apex above the start
    float gravity = 9.8f; ///< m/s²
    glm::vec3 startPos{0}, endPos{0}, v0{0};
    float duration = 0;
    float time = 0;

    void Fields(engine::TaskFields& fields) override;

protected:
    /// The tree's "isWakeUp" and the boss's own copy, which the health bars read.
    void SetWakeUp(bool awake);
    void StartJump(glm::vec3 end);
    /// The boss on the arc at the current time.
    void PlaceOnArc();
    /// 5 m from the boss towards (+1) or away from (−1) the player, level with the boss.
    glm::vec3 Towards(float sign) const;
    /// Draws another boss point and puts the boss there a frame or more later; `toFirstPoint` sends it
    /// to point 0 whatever the draw (the male, once it has called the female).
    void SetNewPosition(bool toFirstPoint);

private:
    BallisticArc arc_;
};

} // namespace Grimhollow
