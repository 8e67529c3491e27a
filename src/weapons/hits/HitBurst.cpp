/*
 * Moves an effect to the point of a hit, turns it if asked, and emits the burst counts of its
 * whole hierarchy directly.
 */
#include "weapons/hits/HitBurst.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Grimhollow {

void BurstAt(engine::ParticleSystem* effect, glm::vec3 point, glm::vec3 facing) {
    if (effect == nullptr) {
        return;
    }
    effect->transform().SetPosition(point);
    if (facing != glm::vec3(0)) {
        effect->transform().LookAt(point + facing);
    }
    for (engine::ParticleSystem* system :
         effect->gameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
        // Bursts of 10 and 5 put out 15 particles in this call.
        for (const engine::ParticleBurst& burst : system->bursts) {
            system->Emit(burst.count);
        }
    }
}

} // namespace Grimhollow
