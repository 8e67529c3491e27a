#pragma once

#include "engine/behaviour/TaskStatus.h"
#include "engine/behaviour/TreeVariables.h"
#include "engine/core/Random.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class BehaviourTreeRunner;
class Task;
class TreeNode;

/// One instance of a tree asset: its own tasks, variables and random generator. Usually owned and ticked
/// by a BehaviourTreeRunner; tests and tools may tick one directly. Destroying a tree calls no hook:
/// Stop it first to give its running tasks their OnEnd.
class BehaviourTree {
public:
    ~BehaviourTree();
    BehaviourTree(const BehaviourTree&) = delete;
    BehaviourTree& operator=(const BehaviourTree&) = delete;

    const std::string& Name() const { return name_; }
    TreeVariables& Variables() { return variables_; }
    const TreeVariables& Variables() const { return variables_; }

    /// Runs every task's OnAwake, once; `runner` (may be null) is the component that runs the tree.
    void Awake(BehaviourTreeRunner* runner);
    /// Starts again from the root on the next tick, ending the running tasks first.
    void Start();
    /// Ends the running tasks; ticks do nothing until the next Start.
    void Stop();
    bool IsRunning() const { return running_; }
    /// One tick from the root. Returns Running until the root completes, then its status (and the tree
    /// stops). A stopped tree returns its last status.
    TaskStatus Tick();
    TaskStatus LastStatus() const { return last_; }

    /// The first task of class T (or derived from it), or null.
    template <class T>
    T* FindTask() const {
        for (auto& task : tasks_) {
            if (auto* found = dynamic_cast<T*>(task.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// Seeded per instance, so that one seed gives the same random choices.
    Random& random() { return random_; }
    BehaviourTreeRunner* Runner() const { return runner_; }

    /// Runs a routine for a task: on the runner when there is one, else detached.
    RoutineHandle RunRoutine(Routine routine);
    /// Stops every routine the tree's tasks started.
    void StopRoutines();

private:
    friend class BehaviourTreeAsset;
    BehaviourTree(std::string name, std::uint64_t seed);

    std::string name_;
    TreeVariables variables_;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::unique_ptr<TreeNode> root_;
    Random random_;
    BehaviourTreeRunner* runner_ = nullptr;
    std::vector<RoutineHandle> routines_;
    bool awake_ = false;
    bool running_ = false;
    TaskStatus last_ = TaskStatus::Running;
};

} // namespace engine
