#pragma once

#include "battle/boss/tasks/SharedZombie.h"
#include "engine/behaviour/Task.h"

#include <string_view>

namespace engine {
class Animator;
}

namespace Grimhollow {

class SpawnZombies;

/// The base of the boss tree's tasks: each reaches its boss through the shared "zombie".
class BossTask : public engine::Task {
public:
    SharedZombie zombie;

    void Fields(engine::TaskFields& fields) override;

protected:
    /// False when the tree has no boss yet, or it has gone.
    bool HasBoss() const;
    Zombie& Boss() const;
    bool IsDead() const;
    bool IsMale() const;
    void Trigger(std::string_view name) const;
    void SetFloat(std::string_view name, float value) const;
    void SetBool(std::string_view name, bool value) const;
    float Delta() const;
    float RealDelta() const;
    /// A boss that died in the air kept its tree until it landed: now the tree stops, after this tick.
    void StopTreeOfDeadBoss();
};

} // namespace Grimhollow
