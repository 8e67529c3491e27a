/*
 * Indexes the placed particle systems by object name on creation, then emits from them or plays
 * them on request. The calls share these systems, so a change to one, such as its position or
 * first burst, stays for later calls. A name that is not found does nothing.
 */
#include "ui/effects/ParticleEffectManager.h"

#include "engine/scene/GameObject.h"

namespace Grimhollow {

void ParticleEffectManager::OnCreated() {
    instance_ = engine::Ref<ParticleEffectManager>(this);
    for (auto& system : systems) {
        if (system) {
            // The name is read only here, so a later rename is not followed. When two systems
            // share a name, the later one in the list wins.
            map_[system->gameObject().name] = system;
        }
    }
}

void ParticleEffectManager::OnDestroyed() {
    if (instance_.Get() == this) {
        instance_ = nullptr;
    }
}

engine::ParticleSystem* ParticleEffectManager::Find(const std::string& key) {
    auto found = map_.find(key);
    return found != map_.end() && found->second ? found->second.Get() : nullptr;
}

void ParticleEffectManager::Spawn(const std::string& key, const engine::ParticleEmitParams& emitParams) {
    if (engine::ParticleSystem* system = Find(key)) {
        system->Emit(emitParams, 1);
    }
}

void ParticleEffectManager::Spawn(const std::string& key, const engine::ParticleEmitParams& emitParams,
                                  const engine::ParticleBurst& burst) {
    if (engine::ParticleSystem* system = Find(key)) {
        // Only the first burst is replaced; further bursts of the system stay as they are.
        if (system->bursts.empty()) {
            system->bursts.push_back(burst);
        } else {
            system->bursts[0] = burst;
        }
        system->Emit(emitParams, 1);
    }
}

engine::ParticleSystem* ParticleEffectManager::Spawn(const std::string& key, glm::vec3 position) {
    engine::ParticleSystem* system = Find(key);
    if (system != nullptr) {
        engine::ParticleEmitParams params;
        params.position = position;
        params.applyShapeToPosition = true;
        system->Emit(params, 1);
    }
    return system;
}

void ParticleEffectManager::Play(const std::string& key, glm::vec3 position) {
    if (engine::ParticleSystem* system = Find(key)) {
        // Moved before it is switched on and played, so nothing starts at the old place.
        system->transform().SetPosition(position);
        system->gameObject().SetActive(true);
        system->Play();
    }
}

} // namespace Grimhollow
