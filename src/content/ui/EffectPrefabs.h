#pragma once

namespace engine {
class Transform;
} // namespace engine

namespace content::ui {

/// The particle effect manager under the interface root, with the effects the screens play by name.
void AddParticleEffects(engine::Transform& root);

} // namespace content::ui
