#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace engine {
class BehaviourTreeRunner;
}

namespace Grimhollow {

class DefineSpawnPosition;
class MaleBossChangePosition;
class Zombie;

/// Starts the boss's behaviour tree at every respawn and stops it at death, except while the boss is in
/// the air: a jump always lands. The tree is a data file; the runner ticks it once a frame, never
/// while the game is paused.
class AIBossController : public engine::Component {
public:
    engine::Ref<engine::BehaviourTreeRunner> behaviorTree;
    std::string aiBoss; ///< the tree's resource name, e.g. "trees/boss_male.json"
    DefineSpawnPosition* _defineSpawnPositionTask = nullptr;
    MaleBossChangePosition* _maleBossChangePositionTask = nullptr;

    void StartBehaviorTree();
    void StopBehaviorTree();
    /// The tree's shared bool; false without a tree or such a variable.
    bool GetBool(std::string_view name) const;
    /// Sets it when the tree has it.
    void SetBool(std::string_view name, bool value);

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    engine::Ref<Zombie> zombie_;
};

} // namespace Grimhollow
