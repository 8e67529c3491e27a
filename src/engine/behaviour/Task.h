#pragma once

#include "engine/behaviour/TaskStatus.h"
#include "engine/scene/Routine.h"

#include <string>

namespace engine {

class BehaviourTree;
class GameObject;
class TaskFields;
class Transform;

/// A leaf of a behaviour tree: game code derives from it and registers the class by name
/// (TaskRegistry::Register), and tree data places it by that name.
///
/// Hooks: OnAwake once when the tree is given to its object; OnStart each time the task is entered;
/// OnUpdate each tick while it runs (Running keeps it for the next frame, Success or Failure hands
/// control back to its parent); OnEnd when it is left, also when a parent or a stop cuts it short.
/// An exception leaving a hook is logged and counts as Failure.
class Task {
public:
    virtual ~Task() = default;

    /// Lists the fields that tree data may set or bind by name.
    virtual void Fields(TaskFields& /*fields*/) {}
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}

    BehaviourTree& Tree() const { return *tree_; }
    /// The object that runs the tree; throws NullReferenceError for a tree that no object runs.
    GameObject& gameObject() const;
    Transform& transform() const;
    /// Starts a routine on the tree's behalf: BehaviourTree::StopRoutines stops it, and so does the
    /// end of the object running the tree.
    RoutineHandle StartRoutine(Routine routine);
    /// The registered name of the task, for logs.
    const std::string& TaskName() const { return taskName_; }

private:
    friend class BehaviourTreeAsset;
    BehaviourTree* tree_ = nullptr;
    std::string taskName_;
};

} // namespace engine
