#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Mesh;
class Transform;
struct MeshData;
struct ModelData;

/// Turns a loaded model into scene objects: an object per node (bones included, named like them), and
/// for each mesh node a MeshRenderer, or a SkinnedMeshRenderer fed by a SkinPose for skinned meshes.
/// Materials take the model's base colours ("lit"); vertex colours multiply them. The GPU meshes are
/// shared by every copy of one model resource, so a pool of thirty zombies uploads each mesh once.
class ModelInstance {
public:
    /// The model resource `path` (for example "zombie_brute.glb") under a new object `name`; null,
    /// with the reason logged, when the model cannot be loaded.
    static GameObject* Create(std::string_view path, std::string name, Transform* parent = nullptr);
    static GameObject& Create(const ModelData& model, std::string name, Transform* parent = nullptr,
                              std::string_view cacheKey = {});

    /// The render mesh of one model mesh (shared when `cacheKey` names the model).
    static std::shared_ptr<Mesh> ToMesh(const MeshData& data, std::string_view cacheKey = {}, int index = 0);
};

} // namespace engine
