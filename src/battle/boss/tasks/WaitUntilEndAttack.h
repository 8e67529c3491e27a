#pragma once

#include "engine/behaviour/Shared.h"
#include "engine/behaviour/Task.h"

namespace Grimhollow {

/// Holds the tree while the boss's attack animation runs; its end event clears "isAttacking".
class WaitUntilEndAttack : public engine::Task {
public:
    engine::Shared<bool> isAttacking;

    void Fields(engine::TaskFields& fields) override;
    engine::TaskStatus OnUpdate() override {
        return isAttacking.Get() ? engine::TaskStatus::Running : engine::TaskStatus::Success;
    }
};

} // namespace Grimhollow
