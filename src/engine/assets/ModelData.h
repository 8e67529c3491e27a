#pragma once

#include "engine/assets/Resources.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A part of a mesh drawn with one material: `indexCount` indices from `firstIndex`.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int material = -1; ///< into ModelData::materials, -1 for the default
};

/// One glTF mesh with its primitives merged into one vertex array (one buffer, one draw per SubMesh).
/// Arrays other than positions are empty when no primitive has that attribute, else as long as
/// `positions`. Triangles are wound clockwise seen from the front, as the left-handed world wants.
struct MeshData {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<glm::u16vec4> joints; ///< indices into the skin's joint list
    std::vector<glm::vec4> weights;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
};

struct MaterialData {
    std::string name;
    glm::vec4 baseColor{1};
    /// The base colour texture's file name as written in the model (artgen keeps textures beside it),
    /// empty when the material has none or it is embedded.
    std::string baseColorTexture;
    float metallic = 1;
    float roughness = 1;
};

/// A node of the model's hierarchy with its pose relative to its parent.
struct NodeData {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    glm::vec3 translation{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    int mesh = -1;
    int skin = -1;
};

struct SkinData {
    std::string name;
    std::vector<int> joints;            ///< node indices; vertex joint i means joints[i]
    std::vector<glm::mat4> inverseBind; ///< one a joint (identity when the file has none)
    int skeleton = -1;                  ///< the common root node when the file names one
};

enum class ChannelPath { Translation, Rotation, Scale };
enum class Interpolation { Linear, Step };

/// Key frames of one property of one node. Rotations are (x, y, z, w) in `values`; translations and
/// scales use xyz. Cubic-spline channels are kept at their key values and played linearly.
struct ChannelData {
    int node = -1;
    ChannelPath path = ChannelPath::Translation;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times; ///< seconds, ascending
    std::vector<glm::vec4> values;
};

/// A named moment of a clip that the animator sends to the object's components.
struct ClipEventData {
    float time = 0; ///< seconds from the clip's start
    std::string name;
    int argument = 0;
};

/// A clip. Events live in the glTF animation's `extras`, because glTF has no place for them:
///
///     "extras": {"events": [{"time": 0.4, "name": "CauseDamage", "int": 0}]}
///
/// `time` is in seconds, `int` is optional (0). Events are sorted by time when loaded.
struct AnimationData {
    std::string name;
    float duration = 0; ///< seconds: the last key time over all channels
    std::vector<ChannelData> channels;
    std::vector<ClipEventData> events;
};

/// Everything a .glb holds that the engine uses, already mirrored into the left-handed world.
/// glTF is right-handed; we negate X: positions, normals and translations get -x, rotations
/// (x, y, z, w) become (x, -y, -z, w), matrices M become S·M·S with S = diag(-1, 1, 1), and every
/// triangle's winding is reversed so that front faces stay front faces.
struct ModelData {
    std::vector<MeshData> meshes;
    std::vector<MaterialData> materials;
    std::vector<NodeData> nodes;
    std::vector<int> roots; ///< nodes of the default scene without a parent
    std::vector<SkinData> skins;
    std::vector<AnimationData> animations;

    int FindNode(std::string_view name) const;
    int FindAnimation(std::string_view name) const;

    /// Binary glTF bytes; `name` labels the reports. Null, with the reason logged, when malformed.
    static std::shared_ptr<ModelData> ParseGlb(std::span<const std::uint8_t> bytes, std::string_view name);
    /// .glb, or .gltf text with its buffers beside it.
    static std::shared_ptr<ModelData> ReadFile(const std::filesystem::path& file);
};

template <>
struct ResourceLoader<ModelData> {
    static std::shared_ptr<ModelData> Load(const std::filesystem::path& file) {
        return ModelData::ReadFile(file);
    }
};

} // namespace engine
