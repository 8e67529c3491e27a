/*
 * Finds or adds an object's behaviour tree runner and sets it to loop.
 */
#include "battle/TreeRunners.h"

#include "engine/behaviour/BehaviourTreeRunner.h"
#include "engine/scene/GameObject.h"

namespace Grimhollow {

engine::BehaviourTreeRunner& LoopingTreeRunner(engine::GameObject& object, bool tickWhenTimeStopped) {
    auto* runner = object.GetComponent<engine::BehaviourTreeRunner>();
    if (runner == nullptr) {
        runner = &object.AddComponent<engine::BehaviourTreeRunner>();
    }
    // These are set on a reused runner too, overwriting its former settings, so the latest call
    // decides `tickWhenTimeStopped`.
    runner->startWhenEnabled = true;
    runner->pauseWhenDisabled = false;
    runner->restartWhenComplete = true;
    runner->tickWhenTimeStopped = tickWhenTimeStopped;
    return *runner;
}

} // namespace Grimhollow
