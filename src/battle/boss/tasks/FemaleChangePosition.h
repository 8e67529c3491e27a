#pragma once

#include "battle/boss/tasks/BossJumpTask.h"

namespace Grimhollow {

/// The female leaves her point: down her hole, or a leap back and down out of sight; then she is moved
/// to another boss point for her next entrance.
class FemaleChangePosition : public BossJumpTask {
public:
    static constexpr float SinkSeconds = 1; ///< game seconds the way down a hole takes

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

protected:
    /// Starts the way down the hole, or the leap back and down.
    void Leave();
    bool inHole_ = false;
};

} // namespace Grimhollow
