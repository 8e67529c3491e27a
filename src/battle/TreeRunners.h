#pragma once

namespace engine {
class BehaviourTreeRunner;
class GameObject;
} // namespace engine

namespace Grimhollow {

/// The runner of a character's behaviour tree, as the boss and the bot use one: put on the object (one
/// already there is reused), started when enabled, never paused by a disable and started again each
/// time its tree completes. `tickWhenTimeStopped` says whether it runs while the game's time stands.
engine::BehaviourTreeRunner& LoopingTreeRunner(engine::GameObject& object, bool tickWhenTimeStopped);

} // namespace Grimhollow
