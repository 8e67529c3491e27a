#include "engine/particles/ParticleBillboards.h"

#include "engine/assets/Pictures.h"
#include "engine/assets/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Billboards.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <glm/trigonometric.hpp>

namespace engine {

namespace {

Billboards::Quad QuadOf(const ParticleSystem& system) {
    // Cached by name, so this is a look-up after the first time.
    auto image = system.material.empty() ? nullptr : Resources::Load<Image>(system.material);
    Billboards::Quad quad;
    quad.image = image.get();
    quad.blend = system.additive ? BlendMode::Additive : BlendMode::Alpha;
    quad.layer = system.gameObject().layer;
    return quad;
}

} // namespace

void ParticleBillboards::Submit() {
    WarmUpAfterLoads();
    for (ParticleSystem* system : ParticleSystem::ActiveSystems()) {
        if (system->DrawItems().empty()) {
            continue;
        }
        Billboards::Quad quad = QuadOf(*system);
        for (const ParticleDrawItem& item : system->DrawItems()) {
            quad.position = item.position;
            quad.size = {item.size, item.size};
            quad.rotation = glm::radians(item.rotation);
            quad.color = item.colour;
            Billboards::Add(quad);
        }
    }
}

void ParticleBillboards::WarmUpAfterLoads() {
    // Frames until the warm-up: the one after a load lets the new objects start and fill their pools.
    static int due = 2;
    static const auto hook = World::Get().sceneLoaded.Connect([](Scene&) { due = 2; });
    (void)hook;
    const Camera* camera = Camera::Main();
    if (due == 0 || camera == nullptr || --due > 0) {
        return;
    }
    // In front of the camera, so that no culling drops it before it is drawn.
    const Transform& eye = camera->transform();
    glm::vec3 ahead = eye.Position() + eye.Forward();
    for (const auto& system : World::Get().FindObjectsOfType<ParticleSystem>(true)) {
        Billboards::Quad quad = QuadOf(*system);
        quad.position = ahead;
        quad.size = {0, 0};
        Billboards::Add(quad);
    }
}

} // namespace engine
