#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <map>
#include <string>
#include <vector>

namespace Grimhollow {

/// Ready-placed particle systems looked up by their object's name, moved and played instead of being
/// made anew each time.
class ParticleEffectManager : public engine::Component {
public:
    static ParticleEffectManager* Instance() { return instance_.Get(); }
    std::vector<engine::Ref<engine::ParticleSystem>> systems;

    /// Emits one particle from the system of `key` with those overrides.
    void Spawn(const std::string& key, const engine::ParticleEmitParams& emitParams);
    /// Sets the system's first burst to `burst` (for every later play too), then emits one particle.
    void Spawn(const std::string& key, const engine::ParticleEmitParams& emitParams,
               const engine::ParticleBurst& burst);
    /// Emits one particle from the system of `key` at `position`; null when no system has that name.
    engine::ParticleSystem* Spawn(const std::string& key, glm::vec3 position);
    /// Moves the system of `key` to `position` and plays it; its rotation is left as it was.
    void Play(const std::string& key, glm::vec3 position);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::ParticleSystem* Find(const std::string& key);
    std::map<std::string, engine::Ref<engine::ParticleSystem>> map_;
    static inline engine::Ref<ParticleEffectManager> instance_;
};

} // namespace Grimhollow
