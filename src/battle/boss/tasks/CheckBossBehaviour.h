#pragma once

#include "battle/boss/tasks/BossTask.h"
#include "engine/behaviour/Shared.h"

namespace Grimhollow {

/// Decides, between two rounds, on the hurt scream of a summoned female, the male's anger, the call
/// for the female, and a change of place: success asks the tree to change place, failure to go on.
class CheckBossBehaviour : public BossTask {
public:
    static constexpr float ScreamSeconds = 3; ///< real seconds a hurt or angry scream holds the boss
    engine::Shared<bool> isAttackMelee;
    engine::Shared<bool> hasSummonWife;
    float timer = 0;

    void Fields(engine::TaskFields& fields) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    bool HurtScreams() const;
    bool AngryScreams() const;
    engine::TaskStatus Decide();
};

} // namespace Grimhollow
