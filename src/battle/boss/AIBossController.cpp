/*
 * Connects a boss to its behaviour tree and controls when that tree runs. OnCreated links the
 * controller and its Zombie to each other; OnStart loads the tree, hands it the zombie and looks
 * up the two jump tasks that StopBehaviorTree consults. Other code can read and write the tree's
 * flags through GetBool and SetBool.
 */
#include "battle/boss/AIBossController.h"

#include "battle/TreeRunners.h"
#include "battle/boss/tasks/BossTasks.h"
#include "battle/boss/tasks/DefineSpawnPosition.h"
#include "battle/boss/tasks/MaleBossChangePosition.h"
#include "battle/zombie/Zombie.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/BehaviourTreeRunner.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Grimhollow {

void AIBossController::OnCreated() {
    zombie_ = gameObject().GetComponentInParent<Zombie>();
    if (zombie_) {
        zombie_->aiBossController = engine::Ref<AIBossController>(this);
    }
}

void AIBossController::OnStart() {
    // A paused battle freezes the boss: its waits count real time and would run on behind the pause.
    auto* runner = &LoopingTreeRunner(gameObject(), false);
    behaviorTree = engine::Ref<engine::BehaviourTreeRunner>(runner);
    auto asset = BossTasks::LoadTree(aiBoss);
    // Without an asset no tree is set here; StartBehaviorTree and StopBehaviorTree return early
    // while the runner has none.
    if (!asset) {
        return;
    }
    runner->SetTree(asset);
    runner->SetVariable<engine::Ref<Zombie>>("zombie", zombie_);
    if (auto* tree = runner->Tree()) {
        // Either lookup may yield null, so StopBehaviorTree tests both pointers before use.
        _defineSpawnPositionTask = tree->FindTask<DefineSpawnPosition>();
        _maleBossChangePositionTask = tree->FindTask<MaleBossChangePosition>();
    }
    StartBehaviorTree();
}

void AIBossController::StartBehaviorTree() {
    if (!behaviorTree || behaviorTree->Tree() == nullptr) {
        return;
    }
    // These flags are expected in each boss tree: a missing one is logged, yet the start goes on.
    // The optional group further down is set without checking the result.
    for (const char* always : {"isWakeUp", "isInHole", "isAttacking"}) {
        if (!behaviorTree->SetVariable(always, false)) {
            engine::Log::Error("{}: the boss tree {} lacks the bool \"{}\"", gameObject().name, aiBoss,
                               always);
        }
    }
    behaviorTree->SetVariable("isScream", true);
    if (zombie_) {
        zombie_->isWakeUpBoss = false;
    }
    for (const char* optional : {"isAttackMelee", "hasJumping", "hasSummonWife", "isMaleBossAngry"}) {
        behaviorTree->SetVariable(optional, false);
    }
    // Comes after the flags are reset, so a restarted tree does not begin with values from its
    // previous run.
    behaviorTree->SetEnabled(true);
    behaviorTree->StartTree();
}

void AIBossController::StopBehaviorTree() {
    if (!behaviorTree || behaviorTree->Tree() == nullptr) {
        return;
    }
    bool inAir =
        (_defineSpawnPositionTask != nullptr && _defineSpawnPositionTask->CheckBossIsMutantJumping()) ||
        (_maleBossChangePositionTask != nullptr && _maleBossChangePositionTask->CheckBossIsMutantJumping());
    if (inAir) {
        return; // the tasks see the death and stop the tree once the boss is down
    }
    behaviorTree->Tree()->StopRoutines();
    behaviorTree->StopTree();
    // StartBehaviorTree enables the runner again, so a stopped boss can be restarted.
    behaviorTree->SetEnabled(false);
}

bool AIBossController::GetBool(std::string_view name) const {
    // A missing runner and a missing variable both read as false, so callers cannot tell them from
    // a flag that is off.
    return behaviorTree && behaviorTree->GetVariable<bool>(name).value_or(false);
}

void AIBossController::SetBool(std::string_view name, bool value) {
    if (behaviorTree) {
        behaviorTree->SetVariable(name, value);
    }
}

} // namespace Grimhollow
