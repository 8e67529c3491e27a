#include "content/ui/EffectPrefabs.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/effects/ParticleEffectManager.h"

namespace content::ui {

namespace {

using Grimhollow::ParticleEffectManager;

constexpr glm::vec4 HealGreen{0.35f, 1, 0.45f, 1};
constexpr glm::vec4 HealPale{0.85f, 1, 0.8f, 1};
/// Metres below the eye where the rising motes start: low enough to climb through the lower half of the
/// view, high enough to reach it before they fade.
constexpr float RiseStart = 1.0f;

engine::ParticleSystem& Motes(engine::Transform& parent, const char* name) {
    auto& effect = engine::GameObject::Create(name, parent).AddComponent<engine::ParticleSystem>();
    effect.playOnAwake = false;
    effect.looping = false;
    effect.rateOverTime = 0;
    // Blended, not added: added light vanishes against a sunlit street.
    effect.material = "heal_mote.png";
    effect.simulationSpace = engine::ParticleSpace::World;
    effect.shape.kind = engine::ParticleShape::Kind::Sphere;
    effect.startColour = {HealGreen, HealPale};
    effect.endColour = {1, 1, 1, 0};
    return effect;
}

// A heal kit used: a shell of green motes drifting out around the player's head and a column of them
// climbing past the view from chest height, so that the player sees the kit take effect whichever way
// they look.
void AddFirstAid(ParticleEffectManager& manager) {
    auto& around = Motes(manager.transform(), "Particle_FirstAid");
    around.duration = 1.2f;
    around.bursts = {{.time = 0, .count = 48}};
    around.shape.radius = 0.9f;
    around.shape.surfaceOnly = true;
    around.startLifetime = {0.8f, 1.3f};
    around.startSpeed = {0.1f, 0.3f};
    around.startSize = {0.08f, 0.14f};
    around.endSize = 0.3f;
    around.gravityModifier = -0.05f;
    auto& rising = Motes(around.transform(), "Rising");
    rising.transform().SetLocalPosition({0, -RiseStart, 0});
    rising.duration = 1.2f;
    rising.bursts = {{.time = 0, .count = 56}, {.time = 0.25f, .count = 40}};
    rising.shape.radius = 0.8f;
    rising.startLifetime = {1.0f, 1.6f};
    rising.startSpeed = {0.05f, 0.2f};
    rising.startSize = {0.07f, 0.15f};
    rising.endSize = 0.5f;
    rising.gravityModifier = -0.2f;
    rising.drag = 0.4f;
    manager.systems = {engine::Ref<engine::ParticleSystem>(around)};
}

} // namespace

void AddParticleEffects(engine::Transform& root) {
    // The manager maps its systems by name when it is created, so they are wired before it activates.
    engine::World::BuildScope scope;
    auto& manager =
        engine::GameObject::Create("ParticleEffectManager", root).AddComponent<ParticleEffectManager>();
    AddFirstAid(manager);
}

} // namespace content::ui
