/*
 * Drives one owned tree from the component's callbacks: enabling starts it, updates tick it,
 * disabling stops or pauses it, and destruction ends it along with its routines.
 */
#include "engine/behaviour/BehaviourTreeRunner.h"

#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/core/Time.h"

namespace engine {

void BehaviourTreeRunner::SetTree(const std::shared_ptr<const BehaviourTreeAsset>& asset) {
    // Stop lets the old tasks run OnEnd before their tree is replaced.
    if (tree_) {
        tree_->Stop();
        tree_->StopRoutines();
    }
    tree_ = asset ? asset->Instantiate() : nullptr;
    if (!tree_) {
        return;
    }
    tree_->Awake(this);
    if (startWhenEnabled && IsActiveAndEnabled()) {
        tree_->Start();
    }
}

void BehaviourTreeRunner::StartTree() {
    if (tree_) {
        tree_->Start();
    }
}

void BehaviourTreeRunner::StopTree() {
    if (tree_) {
        tree_->Stop();
    }
}

void BehaviourTreeRunner::OnEnabled() {
    // A paused tree still counts as running, so it is left to resume where it was.
    if (!tree_ || !startWhenEnabled || (pauseWhenDisabled && tree_->IsRunning())) {
        return;
    }
    tree_->Start();
}

void BehaviourTreeRunner::OnDisabled() {
    if (!pauseWhenDisabled) {
        StopTree();
    }
}

void BehaviourTreeRunner::OnUpdate() {
    if (!tree_ || !tree_->IsRunning() || (Time::Scale() == 0 && !tickWhenTimeStopped)) {
        return;
    }
    // The restarted tree gets its first tick in a later update, not in this one.
    if (tree_->Tick() != TaskStatus::Running && restartWhenComplete) {
        tree_->Start();
    }
}

void BehaviourTreeRunner::OnDestroyed() {
    if (tree_) {
        tree_->Stop();
        tree_->StopRoutines();
    }
}

} // namespace engine
