#pragma once

#include "engine/behaviour/Shared.h"
#include "engine/behaviour/Task.h"

namespace Grimhollow {

/// A condition of the boss tree: succeeds while the male stands next to the player after a leap
/// ("isAttackMelee"), so that the tree strikes and then leaps back.
class CheckBossMelee : public engine::Task {
public:
    engine::Shared<bool> isAttackMelee;

    void Fields(engine::TaskFields& fields) override;
    engine::TaskStatus OnUpdate() override {
        return isAttackMelee.Get() ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
    }
};

} // namespace Grimhollow
