#pragma once

#include "engine/animation/Animator.h"

#include <glm/vec3.hpp>

namespace engine {
class NavMeshPath;
class Transform;
} // namespace engine

namespace Grimhollow {

class Zombie;

/// The agent and animator steps that both zombie movers take alike, whatever they walk to.
namespace WalkerSteps {

inline constexpr int MovingSpeedKeyHash = engine::Animator::StringToHash("MovingSpeed");
inline constexpr int OffsetKeyHash = engine::Animator::StringToHash("Offset");
/// Each new zombie starts its walk cycle this much later than the one before, so crowds do not march.
inline constexpr float AnimOffsetStep = 0.33f;

/// Gives the zombie the next walk-cycle offset of `counter` (each mover keeps its own) and moves it on.
void StaggerWalkCycle(Zombie& zombie, float& counter);
/// Sends the agent to `target`, or, when the mesh cannot reach it, to a spot just in front of it so the
/// crowd gathers there instead of on the mesh's nearest edge. Returns the target's position.
glm::vec3 HeadFor(Zombie& zombie, const engine::Transform& target, engine::NavMeshPath& path);
/// Eases the walk animation's speed towards the agent's wish; `lastSpeed` carries it between frames.
void BlendWalk(Zombie& zombie, float& lastSpeed);
/// Leaving the walk: with `stop` the agent is switched off and halted; the walk animation stands still.
void Pause(Zombie& zombie, bool stop);
/// Entering the walk at `speed`.
void Continue(Zombie& zombie, float speed);
/// The agent switched off, left at `speed` for the next walk.
void Park(Zombie& zombie, float speed);

} // namespace WalkerSteps

} // namespace Grimhollow
