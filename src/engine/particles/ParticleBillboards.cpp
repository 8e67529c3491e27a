#include "engine/particles/ParticleBillboards.h"

#include "engine/assets/Pictures.h"
#include "engine/assets/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Billboards.h"
#include "engine/scene/GameObject.h"

#include <glm/trigonometric.hpp>

namespace engine {

void ParticleBillboards::Submit() {
    for (ParticleSystem* system : ParticleSystem::ActiveSystems()) {
        if (system->DrawItems().empty()) {
            continue;
        }
        // Cached by name, so this is a look-up after the first frame.
        auto image = system->material.empty() ? nullptr : Resources::Load<Image>(system->material);
        Billboards::Quad quad;
        quad.image = image.get();
        quad.blend = system->additive ? BlendMode::Additive : BlendMode::Alpha;
        quad.layer = system->gameObject().layer;
        for (const ParticleDrawItem& item : system->DrawItems()) {
            quad.position = item.position;
            quad.size = {item.size, item.size};
            quad.rotation = glm::radians(item.rotation);
            quad.color = item.colour;
            Billboards::Add(quad);
        }
    }
}

} // namespace engine
