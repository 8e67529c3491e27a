/*
 * Builds a tree of GameObjects that mirrors a model's nodes, with a renderer on each node that has
 * a valid mesh. Create makes the root object, BuildNode descends through the children, and
 * AddRenderer attaches mesh, materials and, for skinned nodes, a SkinPose that supplies the joint
 * matrices. Meshes are shared between instances through a cache, whereas materials are made anew
 * for each renderer.
 */
#include "engine/animation/ModelInstance.h"

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkinPose.h"
#include "engine/assets/ModelData.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <map>

namespace engine {
namespace {

// Holds strong references, so a cached mesh outlives the objects that use it.
std::map<std::string, std::shared_ptr<Mesh>, std::less<>>& MeshCache() {
    static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> cache;
    return cache;
}

std::shared_ptr<Material> MaterialFor(const ModelData& model, int index) {
    auto material = std::make_shared<Material>("lit");
    // An index outside the material list, such as -1, gives plain white.
    glm::vec4 color =
        index >= 0 && index < int(model.materials.size()) ? model.materials[index].baseColor : glm::vec4(1);
    material->SetColor(color);
    return material;
}

// Indexes the mesh list unchecked; BuildNode has already tested node.mesh.
void AddRenderer(const ModelData& model, const NodeData& node, GameObject& object, GameObject& root,
                 std::string_view cacheKey) {
    const MeshData& data = model.meshes[node.mesh];
    std::vector<std::shared_ptr<Material>> materials;
    for (const SubMesh& part : data.subMeshes) {
        materials.push_back(MaterialFor(model, part.material));
    }
    // Both a skin and joint data are needed; a node with only one of them is drawn as a rigid
    // mesh.
    bool skinned = node.skin >= 0 && !data.joints.empty();
    MeshRenderer* renderer = nullptr;
    if (skinned) {
        auto& pose = object.AddComponent<SkinPose>();
        pose.SetSkeleton(Skeleton::FromModel(model, node.skin), &root.transform());
        auto& skinnedRenderer = object.AddComponent<SkinnedMeshRenderer>();
        // The function returns a reference, so the empty fallback is static; a local vector would
        // be gone by the time the caller read it.
        skinnedRenderer.jointSource = [ref = Ref<SkinPose>(pose)]() -> const std::vector<glm::mat4>& {
            static const std::vector<glm::mat4> none;
            return ref ? ref->JointMatrices() : none;
        };
        renderer = &skinnedRenderer;
    } else {
        renderer = &object.AddComponent<MeshRenderer>();
    }
    renderer->mesh = ModelInstance::ToMesh(data, cacheKey, node.mesh);
    // One material per submesh, in the order in which ToMesh adds the submeshes, so the two lists
    // match by position.
    renderer->SetSharedMaterials(std::move(materials));
}

void BuildNode(const ModelData& model, int index, Transform& parent, GameObject& root,
               std::string_view cacheKey) {
    const NodeData& node = model.nodes[index];
    GameObject& object = GameObject::Create(node.name, parent);
    object.transform().SetLocalPositionAndRotation(node.translation, node.rotation);
    object.transform().SetLocalScale(node.scale);
    if (node.mesh >= 0 && node.mesh < int(model.meshes.size())) {
        AddRenderer(model, node, object, root, cacheKey);
    }
    for (int child : node.children) {
        // An invalid child index is skipped, and the rest of the tree is still built.
        if (child >= 0 && child < int(model.nodes.size())) {
            BuildNode(model, child, object.transform(), root, cacheKey);
        }
    }
}

} // namespace

// With a key, mesh 2 of "models/zombie.glb" is cached as "models/zombie.glb#2", and later calls
// return that same object without looking at `data`. A key must therefore stand for one model, and
// a change to the mesh shows in every user of it. An empty key builds a fresh mesh on each call.
std::shared_ptr<Mesh> ModelInstance::ToMesh(const MeshData& data, std::string_view cacheKey, int index) {
    std::string key = cacheKey.empty() ? std::string() : std::string(cacheKey) + "#" + std::to_string(index);
    if (!key.empty()) {
        if (auto found = MeshCache().find(key); found != MeshCache().end()) {
            return found->second;
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = data.name;
    mesh->positions = data.positions;
    mesh->normals = data.normals;
    mesh->uvs = data.uvs;
    mesh->colors = data.colors;
    mesh->weights = data.weights;
    mesh->joints.reserve(data.joints.size());
    for (const auto& joint : data.joints) {
        // Joint indices shrink from 16 to 8 bits. The clamp makes 300 become 255, where a bare
        // conversion would wrap it to 44.
        mesh->joints.emplace_back(glm::u8vec4(glm::min(joint, glm::u16vec4(255))));
    }
    mesh->indices = data.indices;
    for (const SubMesh& part : data.subMeshes) {
        mesh->subMeshes.push_back({part.firstIndex, part.indexCount});
    }
    // The bounds, which culling reads: a mesh without them is never drawn.
    mesh->MarkChanged();
    if (!key.empty()) {
        MeshCache().emplace(std::move(key), mesh);
    }
    return mesh;
}

GameObject& ModelInstance::Create(const ModelData& model, std::string name, Transform* parent,
                                  std::string_view cacheKey) {
    // Wired whole before any hook runs, like every prefab.
    World::BuildScope scope;
    // An extra object above the model's own roots, so that a model with several roots still has a
    // single handle.
    GameObject& root = parent != nullptr ? GameObject::Create(std::move(name), *parent)
                                         : GameObject::Create(std::move(name));
    for (int index : model.roots) {
        if (index >= 0 && index < int(model.nodes.size())) {
            BuildNode(model, index, root.transform(), root, cacheKey);
        }
    }
    return root;
}

// Passes the path on as the cache key, so repeated instances of one model share their meshes. A
// failed load is logged and gives null.
GameObject* ModelInstance::Create(std::string_view path, std::string name, Transform* parent) {
    auto model = Resources::Load<ModelData>(path);
    if (!model) {
        Log::Error("Model {} could not be loaded", path);
        return nullptr;
    }
    return &Create(*model, std::move(name), parent, path);
}

} // namespace engine
