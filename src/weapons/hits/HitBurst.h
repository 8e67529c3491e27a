#pragma once

#include <glm/vec3.hpp>

namespace engine {
class ParticleSystem;
}

namespace Grimhollow {

/// Throws one burst of the one-shot effect `effect`, and of the effects under it, at `point` now. Play
/// leaves an effect that is still emitting alone, so several hits in one frame (a shotgun's pellets,
/// a chain of lightning) would share one burst where the last of them landed; this gives each its own.
/// A non-zero `facing` turns the effect's forward to it, out of the surface hit. Null does nothing.
void BurstAt(engine::ParticleSystem* effect, glm::vec3 point, glm::vec3 facing = glm::vec3(0));

} // namespace Grimhollow
