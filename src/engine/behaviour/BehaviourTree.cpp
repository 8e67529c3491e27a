/*
 * Drives a tree of tasks from its root. Start arms it, each Tick runs the root until it reports
 * something other than Running, and Stop aborts it. Routines begun through RunRoutine are
 * remembered so that StopRoutines can end them together.
 */
#include "engine/behaviour/BehaviourTree.h"

#include "engine/behaviour/BehaviourTreeRunner.h"
#include "engine/behaviour/Task.h"
#include "engine/behaviour/TreeNode.h"
#include "engine/core/Log.h"

#include <exception>

namespace engine {

BehaviourTree::BehaviourTree(std::string name, std::uint64_t seed) : name_(std::move(name)), random_(seed) {}

// No OnEnd here: a tree dies with its object, whose other components may already be gone. Stop first for
// that.
BehaviourTree::~BehaviourTree() = default;

void BehaviourTree::Awake(BehaviourTreeRunner* runner) {
    if (awake_) {
        return;
    }
    awake_ = true;
    runner_ = runner;
    // Each task has its own try, so one that throws is logged and the rest still wake.
    for (auto& task : tasks_) {
        try {
            task->OnAwake();
        } catch (const std::exception& error) {
            Log::Exception(fmt::format("{}.{}.OnAwake", name_, task->TaskName()), error.what());
        }
    }
}

void BehaviourTree::Start() {
    // Aborts a run still under way, so the new one does not resume halfway.
    Stop();
    running_ = true;
    last_ = TaskStatus::Running;
}

void BehaviourTree::Stop() {
    running_ = false;
    if (root_) {
        root_->Abort();
    }
}

TaskStatus BehaviourTree::Tick() {
    if (!running_ || !root_) {
        // A finished tree keeps giving its last result until Start is called again.
        return last_;
    }
    last_ = root_->Tick();
    running_ = last_ == TaskStatus::Running;
    return last_;
}

RoutineHandle BehaviourTree::RunRoutine(Routine routine) {
    // Drops finished handles so the list does not grow with every routine run.
    std::erase_if(routines_, [](RoutineHandle handle) { return !Routines::IsRunning(handle); });
    RoutineHandle handle =
        runner_ != nullptr ? runner_->Run(std::move(routine)) : Routines::RunDetached(std::move(routine));
    // A routine may already be over when the call returns; it then needs no tracking.
    if (Routines::IsRunning(handle)) {
        routines_.push_back(handle);
    }
    return handle;
}

void BehaviourTree::StopRoutines() {
    for (RoutineHandle handle : routines_) {
        Routines::Stop(handle);
    }
    routines_.clear();
}

} // namespace engine
