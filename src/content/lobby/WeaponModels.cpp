#include "content/Registration.h"
#include "content/weapons/WeaponPictures.h"
#include "engine/animation/ModelInstance.h"
#include "engine/assets/ModelData.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <fmt/format.h>
#include <glm/exponential.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <memory>

namespace content::lobby {

namespace {

constexpr int GunCount = 17;
constexpr float ModelSize = 0.70f;   ///< metres; the view's picture spans 0.875 m across, or more
constexpr float ModelHeight = 0.40f; ///< metres; more and a pistol's grip fills the picture
constexpr float UprightSize = 0.62f; ///< metres; the height of what stands taller than wide (a blade, a can)

glm::vec3 ToDisplay(glm::vec3 linear) {
    return glm::pow(glm::clamp(linear, 0.0f, 1.0f), glm::vec3(1 / 2.2f));
}

/// The weapon models keep their colours linear, as the model format wants, while the lit shader writes
/// its result to the screen as it is: drawn unchanged, a gunmetal grey comes out nearly black. The view
/// draws meshes and materials of its own (never the shared ones), whose vertex and base colours are
/// turned into display colours, so the lights of its rig show the colours the model was made with. They
/// go with the view's model; nothing of a gun once looked at stays behind.
void ToDisplayColours(engine::GameObject& model) {
    for (auto* renderer : model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (renderer->mesh) {
            for (glm::vec4& colour : renderer->mesh->colors) {
                colour = glm::vec4(ToDisplay(colour), colour.a);
            }
            renderer->mesh->MarkChanged();
        }
        for (const auto& material : renderer->sharedMaterials()) {
            glm::vec4 base = material->Color();
            material->SetColor(glm::vec4(ToDisplay(base), base.a));
        }
    }
}

engine::Bounds BoundsOf(engine::GameObject& model) {
    // The model loader leaves static meshes without bounds, which culling would take as empty.
    engine::Bounds all;
    for (auto* renderer : model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (renderer->mesh) {
            renderer->mesh->RecalculateBounds();
            all.Encapsulate(renderer->WorldBounds());
        }
    }
    return all;
}

engine::GameObject& BuildModel(int gunId) {
    auto& root = engine::GameObject::Create(fmt::format("Gun{:02}", gunId));
    auto data = engine::Resources::Load<engine::ModelData>(WeaponModelFile(gunId));
    if (!data) {
        engine::Log::Error("No model for gun {} in the shop's view", gunId);
        return root;
    }
    auto& model = engine::ModelInstance::Create(*data, "Model", &root.transform());
    ToDisplayColours(model);
    engine::Bounds all = BoundsOf(model);
    glm::vec3 size = all.Size();
    if (all.IsEmpty() || std::max({size.x, size.y, size.z}) <= 0) {
        return root;
    }
    // The broad side faces the camera: a gun, whose barrel points along +Z, turns side on with the barrel
    // to the right; a flat thing that is widest across (a crowbar, a fan of blades) stays as it is.
    bool sideOn = size.z >= size.x;
    float across = std::max(size.x, size.z);
    // Every gun fills the picture alike, about its centre: one that lies across is made ModelSize long
    // and no taller than ModelHeight (a pistol with its grip), one that stands is made UprightSize tall.
    float scale = across >= size.y ? std::min(ModelSize / across, ModelHeight / std::max(size.y, 1e-3f))
                                   : UprightSize / size.y;
    root.transform().SetLocalScale(glm::vec3(scale));
    // Turned after the bounds were taken, so the centre is turned with it.
    glm::quat turn = glm::quat(glm::radians(glm::vec3(0, sideOn ? 90 : 0, 0)));
    model.transform().SetLocalRotation(turn);
    model.transform().SetLocalPosition(-(turn * all.Center()));
    return root;
}

void RegisterWeaponModels() {
    for (int id = 1; id <= GunCount; ++id) {
        engine::World::Get().RegisterPrefab(fmt::format("Weapons/Gun{:02}", id),
                                            [id]() -> engine::GameObject& { return BuildModel(id); });
    }
}

const Registration registration(&RegisterWeaponModels);

} // namespace

} // namespace content::lobby
