/*
 * Passes a task's requests for its object, transform and routines on to its tree and that tree's
 * runner.
 */
#include "engine/behaviour/Task.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTreeRunner.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace engine {

GameObject& Task::gameObject() const {
    BehaviourTreeRunner* runner = tree_->Runner();
    // A tree awakened with a null runner ends up here, also when the task asks for transform().
    if (runner == nullptr) {
        throw NullReferenceError("task '" + taskName_ + "' of tree '" + tree_->Name() + "' has no object");
    }
    return runner->gameObject();
}

Transform& Task::transform() const {
    return gameObject().transform();
}

RoutineHandle Task::StartRoutine(Routine routine) {
    return tree_->RunRoutine(std::move(routine));
}

} // namespace engine
