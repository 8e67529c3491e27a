#include "content/Registration.h"
#include "content/weapons/WeaponPictures.h"
#include "engine/animation/ModelInstance.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace content::lobby {

namespace {

constexpr int GunCount = 17;
constexpr float ModelSize = 0.62f;   ///< metres; the view's camera frames about 0.85 m
constexpr float ModelHeight = 0.36f; ///< metres; more and a pistol's grip fills the picture

engine::GameObject& BuildModel(int gunId) {
    auto& root = engine::GameObject::Create(fmt::format("Gun{:02}", gunId));
    // Side on: the barrel, which points along +Z, turns to the right of the picture.
    if (auto* model = engine::ModelInstance::Create(WeaponModelFile(gunId), "Model", &root.transform())) {
        // The model loader leaves static meshes without bounds, which culling would take as empty.
        engine::Bounds all;
        for (auto* renderer : model->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            if (renderer->mesh) {
                renderer->mesh->RecalculateBounds();
                all.Encapsulate(renderer->WorldBounds());
            }
        }
        // Every gun fills the picture alike: its longest side is made ModelSize long, about its centre,
        // and a short, tall gun (a pistol with its grip) no taller than ModelHeight.
        glm::vec3 size = all.max - all.min;
        float longest = std::max({size.x, size.y, size.z});
        if (longest > 0) {
            float scale =
                std::min(ModelSize / longest, size.y > 0 ? ModelHeight / size.y : ModelSize / longest);
            root.transform().SetLocalScale(glm::vec3(scale));
            // Turned after the bounds were taken, so the centre is turned with it.
            glm::quat turn = glm::quat(glm::radians(glm::vec3(0, 90, 0)));
            model->transform().SetLocalEulerAngles({0, 90, 0});
            model->transform().SetLocalPosition(-(turn * ((all.min + all.max) * 0.5f)));
        }
    }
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
