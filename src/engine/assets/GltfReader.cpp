// Reads glTF 2.0 into ModelData, mirroring it on X into the left-handed world (see ModelData.h).
#include "engine/assets/ModelData.h"

#include "engine/assets/FileBytes.h"
#include "engine/core/Log.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

/// A malformed part of the file: caught at the top and reported with the file's name.
struct BadModel : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Its own inverse, so Mirror * M * Mirror expresses a matrix M in the mirrored space.
const glm::mat4 Mirror =
    glm::mat4(glm::vec4(-1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1));

// Serves directions such as normals as well as positions.
glm::vec3 MirrorPoint(glm::vec3 v) {
    return {-v.x, v.y, v.z};
}
// Mirroring on X keeps a turn about X and reverses turns about Y and Z. A quarter turn about Y, (w
// 0.707, y 0.707), becomes (w 0.707, y -0.707), a quarter turn the other way.
glm::quat MirrorRotation(glm::quat q) {
    return glm::quat(q.w, q.x, -q.y, -q.z);
}

/// Every element of an accessor as floats (normalised integers scaled to 0..1 or -1..1), checking
/// that it lies inside its buffer.
std::vector<float> ReadFloats(const tinygltf::Model& model, int index, int& components) {
    if (index < 0 || index >= int(model.accessors.size())) {
        throw BadModel("accessor " + std::to_string(index) + " does not exist");
    }
    const auto& accessor = model.accessors[index];
    components = tinygltf::GetNumComponentsInType(accessor.type);
    // An unknown type gives a negative component count; the clamp keeps that from becoming a huge
    // size before the type check below rejects it.
    std::vector<float> out(accessor.count * std::max(components, 0));
    if (accessor.bufferView < 0) {
        return out; // all zeros, as glTF says
    }
    if (accessor.bufferView >= int(model.bufferViews.size())) {
        throw BadModel("accessor " + std::to_string(index) + " names a missing buffer view");
    }
    const auto& view = model.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || view.buffer >= int(model.buffers.size())) {
        throw BadModel("buffer view " + std::to_string(accessor.bufferView) + " names a missing buffer");
    }
    const auto& buffer = model.buffers[view.buffer].data;
    int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // For a view without a stride of its own this is the packed element size; otherwise it is the
    // distance between interleaved elements.
    int stride = accessor.ByteStride(view);
    if (size <= 0 || components <= 0 || stride <= 0) {
        throw BadModel("accessor " + std::to_string(index) + " has an unknown type");
    }
    std::size_t start = view.byteOffset + accessor.byteOffset;
    // One past the last byte read. The final element needs its own bytes but no padding after it:
    // three float triples at stride 16 end at start + 2 * 16 + 12 = start + 44, not start + 48.
    std::size_t last =
        accessor.count == 0 ? start : start + (accessor.count - 1) * stride + components * size;
    if (last > buffer.size() || last > view.byteOffset + view.byteLength) {
        throw BadModel("accessor " + std::to_string(index) + " reaches past its buffer");
    }
    for (std::size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* element = buffer.data() + start + i * stride;
        for (int c = 0; c < components; ++c) {
            const unsigned char* p = element + c * size;
            float value;
            switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                // Copied bytewise, since the data pointer need not be aligned for a float; the 16
                // and 32 bit integers below are read the same way.
                std::memcpy(&value, p, 4);
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                value = accessor.normalized ? *p / 255.0f : *p;
                break;
            case TINYGLTF_COMPONENT_TYPE_BYTE:
                // Signed integers have one more negative value than positive ones: -128 / 127 is
                // about -1.008, so the result is clamped to -1.
                value = accessor.normalized ? std::max(std::int8_t(*p) / 127.0f, -1.0f) : std::int8_t(*p);
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t v;
                std::memcpy(&v, p, 2);
                value = accessor.normalized ? v / 65535.0f : v;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                std::int16_t v;
                std::memcpy(&v, p, 2);
                value = accessor.normalized ? std::max(v / 32767.0f, -1.0f) : v;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                std::uint32_t v;
                std::memcpy(&v, p, 4);
                value = float(v);
                break;
            }
            default:
                throw BadModel("accessor " + std::to_string(index) + " has an unsupported component type");
            }
            out[i * components + c] = value;
        }
    }
    return out;
}

// As above, but a component count outside `allowed` is an error, so callers can step through the
// result with a fixed width.
std::vector<float> ReadFloats(const tinygltf::Model& model, int index, std::initializer_list<int> allowed) {
    int components = 0;
    auto values = ReadFloats(model, index, components);
    if (std::find(allowed.begin(), allowed.end(), components) == allowed.end()) {
        throw BadModel("accessor " + std::to_string(index) + " has the wrong number of components");
    }
    return values;
}

// The indices returned count within one primitive and are all below `vertexCount`; AppendPrimitive
// shifts them to their place in the merged mesh.
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& model, int index, std::size_t vertexCount) {
    int components = 0;
    auto values = ReadFloats(model, index, components);
    // The index is in range here because ReadFloats has already thrown for one that is not.
    const auto type = model.accessors[index].componentType;
    if (components != 1 || type == TINYGLTF_COMPONENT_TYPE_FLOAT) {
        throw BadModel("index accessor " + std::to_string(index) + " is not scalar whole numbers");
    }
    std::vector<std::uint32_t> indices(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Floats hold whole numbers exactly up to 2^24 vertices, far above any model of ours.
        indices[i] = std::uint32_t(values[i]);
        if (indices[i] >= vertexCount) {
            throw BadModel("index accessor " + std::to_string(index) + " names a vertex past the end");
        }
    }
    return indices;
}

// Returns the accessor index, or -1 when the primitive lacks the attribute.
int Attribute(const tinygltf::Primitive& primitive, const char* name) {
    auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? -1 : found->second;
}

/// Appends a primitive's attribute (or `fallback` when it has none) to `out`, mirrored by `convert`.
template <class T, class Convert>
void AppendAttribute(const tinygltf::Model& model, const tinygltf::Primitive& primitive, const char* name,
                     std::size_t count, std::initializer_list<int> allowed, T fallback, std::vector<T>& out,
                     Convert convert) {
    int accessor = Attribute(primitive, name);
    if (accessor < 0) {
        // Filling in keeps the array parallel to the positions when another primitive of the mesh
        // does have the attribute.
        out.insert(out.end(), count, fallback);
        return;
    }
    int components = 0;
    auto values = ReadFloats(model, accessor, components);
    // The value count must match exactly, because the loop below reads `count` elements without
    // further checks.
    if (std::find(allowed.begin(), allowed.end(), components) == allowed.end() ||
        values.size() != count * components) {
        throw BadModel(std::string("attribute ") + name + " does not match the positions");
    }
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(convert(values.data() + i * components, components));
    }
}

// Decides for the mesh as a whole whether an attribute array exists. If a primitive of 4 vertices
// has no normals and the next, of 6, has them, the array gets 4 fallbacks and 6 read values,
// matching the 10 positions.
bool AnyHas(const tinygltf::Mesh& mesh, const char* name) {
    return std::any_of(mesh.primitives.begin(), mesh.primitives.end(),
                       [&](const tinygltf::Primitive& p) { return Attribute(p, name) >= 0; });
}

// Merges one primitive into the mesh's shared vertex and index arrays and records its index range
// as a submesh. An attribute array ends up either empty or as long as the positions, whichever
// primitives carry the attribute.
void AppendPrimitive(const tinygltf::Model& model, const tinygltf::Mesh& mesh,
                     const tinygltf::Primitive& primitive, MeshData& out) {
    int positions = Attribute(primitive, "POSITION");
    if (positions < 0) {
        throw BadModel("mesh '" + mesh.name + "' has a primitive without positions");
    }
    // Must be taken before the positions are appended: it is where this primitive's vertices
    // start. After 24 earlier vertices, local index 0 becomes 24.
    auto base = std::uint32_t(out.positions.size());
    auto points = ReadFloats(model, positions, {3});
    std::size_t count = points.size() / 3;
    for (std::size_t i = 0; i < count; ++i) {
        out.positions.push_back(MirrorPoint({points[i * 3], points[i * 3 + 1], points[i * 3 + 2]}));
    }
    auto vec3 = [](const float* v, int) { return MirrorPoint({v[0], v[1], v[2]}); };
    auto vec2 = [](const float* v, int) { return glm::vec2(v[0], v[1]); };
    // Colours may come without alpha, and are then opaque.
    auto color = [](const float* v, int n) { return glm::vec4(v[0], v[1], v[2], n == 4 ? v[3] : 1.0f); };
    auto vec4 = [](const float* v, int) { return glm::vec4(v[0], v[1], v[2], v[3]); };
    auto joints = [](const float* v, int) { return glm::u16vec4(v[0], v[1], v[2], v[3]); };
    if (AnyHas(mesh, "NORMAL")) {
        AppendAttribute(model, primitive, "NORMAL", count, {3}, glm::vec3(0, 1, 0), out.normals, vec3);
    }
    if (AnyHas(mesh, "TEXCOORD_0")) {
        AppendAttribute(model, primitive, "TEXCOORD_0", count, {2}, glm::vec2(0), out.uvs, vec2);
    }
    if (AnyHas(mesh, "COLOR_0")) {
        AppendAttribute(model, primitive, "COLOR_0", count, {3, 4}, glm::vec4(1), out.colors, color);
    }
    // Joints decide for both arrays, so they come together. A primitive without either gets joint
    // 0 at full weight and moves rigidly with the skin's first joint.
    if (AnyHas(mesh, "JOINTS_0")) {
        AppendAttribute(model, primitive, "JOINTS_0", count, {4}, glm::u16vec4(0), out.joints, joints);
        AppendAttribute(model, primitive, "WEIGHTS_0", count, {4}, glm::vec4(1, 0, 0, 0), out.weights, vec4);
    }
    std::vector<std::uint32_t> indices;
    if (primitive.indices >= 0) {
        indices = ReadIndices(model, primitive.indices, count);
    } else {
        // Without an index accessor the vertices are taken in file order, three to a triangle.
        indices.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            indices[i] = std::uint32_t(i);
        }
    }
    // The loop below reads i + 1 and i + 2 without a bounds check, so a partial triangle has to be
    // refused here.
    if (indices.size() % 3 != 0) {
        throw BadModel("mesh '" + mesh.name + "' has a triangle list whose length is not a multiple of 3");
    }
    // The range starts at the present end of the index array, so this line has to come before the
    // triangles are inserted. A material of -1, meaning none, is passed on as it is.
    SubMesh part{std::uint32_t(out.indices.size()), std::uint32_t(indices.size()), primitive.material};
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // Mirroring turns the winding round; swapping two corners turns it back.
        out.indices.insert(out.indices.end(),
                           {base + indices[i], base + indices[i + 2], base + indices[i + 1]});
    }
    out.subMeshes.push_back(part);
}

// Builds one mesh from all triangle primitives. Other primitive kinds are skipped with a warning
// while the rest of the mesh is kept; a bad material index rejects the model.
MeshData ReadMesh(const tinygltf::Model& model, const tinygltf::Mesh& mesh, std::string_view file) {
    MeshData out;
    out.name = mesh.name;
    for (const auto& primitive : mesh.primitives) {
        // A mode of -1 means the loader found none set, and glTF's default is a triangle list.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
            Log::Warning("{}: mesh '{}': a primitive that is not a triangle list is skipped", file,
                         mesh.name);
            continue;
        }
        if (primitive.material >= int(model.materials.size())) {
            throw BadModel("mesh '" + mesh.name + "' names a missing material");
        }
        AppendPrimitive(model, mesh, primitive, out);
    }
    return out;
}

// Factors fall back to defaults, and a texture or image index out of range simply leaves the
// texture name unset; it does not reject the model.
MaterialData ReadMaterial(const tinygltf::Model& model, const tinygltf::Material& material) {
    MaterialData out;
    out.name = material.name;
    const auto& pbr = material.pbrMetallicRoughness;
    if (pbr.baseColorFactor.size() == 4) {
        out.baseColor = glm::vec4(pbr.baseColorFactor[0], pbr.baseColorFactor[1], pbr.baseColorFactor[2],
                                  pbr.baseColorFactor[3]);
    }
    out.metallic = float(pbr.metallicFactor);
    out.roughness = float(pbr.roughnessFactor);
    int texture = pbr.baseColorTexture.index;
    if (texture >= 0 && texture < int(model.textures.size())) {
        // A glTF texture is a step in between: it names an image, and the image holds the file
        // reference that is kept.
        int image = model.textures[texture].source;
        if (image >= 0 && image < int(model.images.size())) {
            out.baseColorTexture = model.images[image].uri;
        }
    }
    return out;
}

// Copies one node without looking at the others. Child, mesh and skin indices are still unchecked
// here, and the parent is unset until LinkNodes runs.
NodeData ReadNode(const tinygltf::Node& node) {
    NodeData out;
    out.name = node.name;
    out.children = node.children;
    out.mesh = node.mesh;
    out.skin = node.skin;
    if (node.matrix.size() == 16) {
        glm::mat4 matrix;
        for (int i = 0; i < 16; ++i) {
            // The 16 numbers are column-major, as in glm: number 13 goes to matrix[3][1], the y of
            // the translation.
            matrix[i / 4][i % 4] = float(node.matrix[i]);
        }
        glm::vec3 skew;
        glm::vec4 perspective;
        // The node keeps translation, rotation and scale; skew and perspective are dropped.
        glm::decompose(matrix, out.scale, out.rotation, out.translation, skew, perspective);
    } else {
        if (node.translation.size() == 3) {
            out.translation = glm::vec3(node.translation[0], node.translation[1], node.translation[2]);
        }
        if (node.rotation.size() == 4) {
            // glTF stores x, y, z, w, while this glm constructor takes w first.
            out.rotation = glm::quat(float(node.rotation[3]), float(node.rotation[0]),
                                     float(node.rotation[1]), float(node.rotation[2]));
        }
        if (node.scale.size() == 3) {
            out.scale = glm::vec3(node.scale[0], node.scale[1], node.scale[2]);
        }
    }
    // Applies to both branches. Scale stays as it is, because mirroring on X before and after a
    // scale along the axes cancels out.
    out.translation = MirrorPoint(out.translation);
    out.rotation = MirrorRotation(out.rotation);
    return out;
}

SkinData ReadSkin(const tinygltf::Model& model, const tinygltf::Skin& skin) {
    SkinData out;
    out.name = skin.name;
    out.joints = skin.joints;
    out.skeleton = skin.skeleton;
    // Identity is what glTF prescribes for a skin without bind matrices.
    out.inverseBind.assign(skin.joints.size(), glm::mat4(1));
    if (skin.inverseBindMatrices >= 0) {
        auto values = ReadFloats(model, skin.inverseBindMatrices, {16});
        if (values.size() != skin.joints.size() * 16) {
            throw BadModel("skin '" + skin.name + "' has a different number of joints and bind matrices");
        }
        for (std::size_t j = 0; j < skin.joints.size(); ++j) {
            glm::mat4 matrix;
            std::memcpy(&matrix[0][0], values.data() + j * 16, sizeof(matrix)); // both column-major
            // The right-hand Mirror takes a mirrored vertex back to the file's space, the matrix
            // acts there, and the left-hand one mirrors the result. Vertices, nodes and bind
            // matrices must all be mirrored alike, or skinned meshes come apart.
            out.inverseBind[j] = Mirror * matrix * Mirror;
        }
    }
    // Skeleton and SkinPose use these numbers as bone indices without checking them, so bad ones
    // are stopped here.
    for (int joint : out.joints) {
        if (joint < 0 || joint >= int(model.nodes.size())) {
            throw BadModel("skin '" + skin.name + "' names a missing joint node");
        }
    }
    return out;
}

// Reads clip events from the animation's extras: an "events" array of objects with a number
// `time`, a text `name` and an optional number `int`. A bad entry is logged and dropped, while the
// clip and its other events remain.
std::vector<ClipEventData> ReadEvents(const tinygltf::Animation& animation, std::string_view file) {
    std::vector<ClipEventData> events;
    if (!animation.extras.Has("events")) {
        return events;
    }
    const auto& list = animation.extras.Get("events");
    for (std::size_t i = 0; i < list.ArrayLen(); ++i) {
        const auto& item = list.Get(int(i));
        if (!item.IsObject() || !item.Get("time").IsNumber() || !item.Get("name").IsString()) {
            Log::Error("{}: clip '{}': event {} needs a number 'time' and a text 'name'; it is skipped", file,
                       animation.name, i);
            continue;
        }
        // An event without a numeric `int` gets 0.
        int argument = item.Get("int").IsNumber() ? item.Get("int").GetNumberAsInt() : 0;
        events.push_back(
            {float(item.Get("time").GetNumberAsDouble()), item.Get("name").Get<std::string>(), argument});
    }
    // Stable, so events at the same time keep their order in the file.
    std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return events;
}

// Turns one channel into parallel arrays, one time and one value per key, with the times ascending
// and the values already mirrored.
ChannelData ReadChannel(const tinygltf::Model& model, const tinygltf::Animation& animation,
                        const tinygltf::AnimationChannel& channel) {
    if (channel.sampler < 0 || channel.sampler >= int(animation.samplers.size()) || channel.target_node < 0 ||
        channel.target_node >= int(model.nodes.size())) {
        throw BadModel("clip '" + animation.name + "' has a channel with a missing sampler or node");
    }
    const auto& sampler = animation.samplers[channel.sampler];
    ChannelData out;
    out.node = channel.target_node;
    // Anything but rotation or scale counts as translation, which relies on ReadAnimation having
    // skipped the "weights" channels.
    out.path = channel.target_path == "rotation" ? ChannelPath::Rotation
               : channel.target_path == "scale"  ? ChannelPath::Scale
                                                 : ChannelPath::Translation;
    // Cubic splines also become linear, since their tangents are not kept.
    out.interpolation = sampler.interpolation == "STEP" ? Interpolation::Step : Interpolation::Linear;
    out.times = ReadFloats(model, sampler.input, {1});
    int width = out.path == ChannelPath::Rotation ? 4 : 3;
    auto values = ReadFloats(model, sampler.output, {width});
    // Cubic splines store (in-tangent, value, out-tangent) a key; we keep the values.
    std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    // For 5 rotation keys this expects 5 * 4 = 20 floats, or 60 for a cubic spline. Equal
    // neighbouring times are accepted.
    if (values.size() != out.times.size() * width * perKey ||
        !std::is_sorted(out.times.begin(), out.times.end())) {
        throw BadModel("clip '" + animation.name + "' has a channel whose keys and values do not match");
    }
    for (std::size_t k = 0; k < out.times.size(); ++k) {
        // perKey / 2 picks the value out of a spline's triple: it is 1 when perKey is 3 and 0 when
        // it is 1. Rotation key 2 of a spline starts at float (2 * 3 + 1) * 4 = 28.
        const float* v = values.data() + (k * perKey + perKey / 2) * width;
        if (out.path == ChannelPath::Rotation) {
            glm::quat q = MirrorRotation(glm::quat(v[3], v[0], v[1], v[2]));
            // Stored as x, y, z, w, unlike the w-first constructor above.
            out.values.emplace_back(q.x, q.y, q.z, q.w);
        } else {
            glm::vec3 p(v[0], v[1], v[2]);
            // Translations are mirrored and scales are not, as in ReadNode, so animated and rest
            // values agree. The fourth number is padding.
            out.values.emplace_back(out.path == ChannelPath::Translation ? MirrorPoint(p) : p, 0.0f);
        }
    }
    return out;
}

AnimationData ReadAnimation(const tinygltf::Model& model, const tinygltf::Animation& animation,
                            std::string_view file) {
    AnimationData out;
    out.name = animation.name;
    for (const auto& channel : animation.channels) {
        if (channel.target_path == "weights") {
            continue; // morph targets are not used
        }
        out.channels.push_back(ReadChannel(model, animation, channel));
        // A channel without keys has no last time to read. Otherwise the sorted times make back()
        // the channel's end, so channels ending at 0.8 and 1.2 give a duration of 1.2. Events do
        // not lengthen the clip.
        if (!out.channels.back().times.empty()) {
            out.duration = std::max(out.duration, out.channels.back().times.back());
        }
    }
    out.events = ReadEvents(animation, file);
    return out;
}

// Checks the indices ReadNode copied, derives parents from the child lists and collects the roots.
// Meshes, skins and nodes must all be in `out` already.
void LinkNodes(const tinygltf::Model& model, ModelData& out) {
    for (std::size_t i = 0; i < out.nodes.size(); ++i) {
        auto& node = out.nodes[i];
        // Just the upper bound is tested, because -1 means that the node has no mesh or skin.
        if (node.mesh >= int(out.meshes.size()) || node.skin >= int(out.skins.size())) {
            throw BadModel("node '" + node.name + "' names a missing mesh or skin");
        }
        for (int child : node.children) {
            // A child that already has a parent is refused, so a node has one parent at most. As
            // roots have none, a walk down from the roots cannot run in circles.
            if (child < 0 || child >= int(out.nodes.size()) || out.nodes[child].parent != -1) {
                throw BadModel("node '" + node.name + "' has a missing or shared child");
            }
            out.nodes[child].parent = int(i);
        }
    }
    // The file's default scene, or the first one if none is named.
    int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (scene < int(model.scenes.size())) {
        for (int root : model.scenes[scene].nodes) {
            // Needs the parents from the loop above. An entry that is out of range or is some
            // node's child is passed over without an error.
            if (root >= 0 && root < int(out.nodes.size()) && out.nodes[root].parent == -1) {
                out.roots.push_back(root);
            }
        }
    } else {
        // With no such scene, all nodes without a parent become roots.
        for (std::size_t i = 0; i < out.nodes.size(); ++i) {
            if (out.nodes[i].parent == -1) {
                out.roots.push_back(int(i));
            }
        }
    }
}

// Converts part by part, keeping the file's order so that its indices stay valid in the result.
// LinkNodes comes last because it checks nodes against the finished meshes and skins. A BadModel
// from any step passes through to LoadWith.
std::shared_ptr<ModelData> Convert(const tinygltf::Model& model, std::string_view file) {
    auto out = std::make_shared<ModelData>();
    for (const auto& material : model.materials) {
        out->materials.push_back(ReadMaterial(model, material));
    }
    for (const auto& mesh : model.meshes) {
        out->meshes.push_back(ReadMesh(model, mesh, file));
    }
    for (const auto& node : model.nodes) {
        out->nodes.push_back(ReadNode(node));
    }
    for (const auto& skin : model.skins) {
        out->skins.push_back(ReadSkin(model, skin));
    }
    for (const auto& animation : model.animations) {
        out->animations.push_back(ReadAnimation(model, animation, file));
    }
    LinkNodes(model, *out);
    return out;
}

/// Textures are separate files that the renderer loads through Resources, so embedded or referenced
/// images are left undecoded.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
               void*) {
    // Reporting success lets the loader carry on; false would make the whole load fail.
    return true;
}

// The common path of both file forms: `load` parses into the tinygltf model, then Convert builds
// ours. Either failure is logged under `file` and gives null.
template <class Load>
std::shared_ptr<ModelData> LoadWith(std::string_view file, Load&& load) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(SkipImage, nullptr);
    tinygltf::Model model;
    std::string error;
    std::string warning;
    if (!load(loader, model, error, warning)) {
        Log::Error("{}: not a readable glTF model: {}", file, error.empty() ? warning : error);
        return nullptr;
    }
    try {
        return Convert(model, file);
    } catch (const BadModel& bad) {
        // BadModel is the one exception type turned into a log line here, so the readers above
        // must use it for faults in the file.
        Log::Error("{}: malformed glTF model: {}", file, bad.what());
        return nullptr;
    }
}

} // namespace

// The first match wins when names repeat. Nodes are compared by the name in the file; the "node"
// plus index names exist only in Skeleton.
int ModelData::FindNode(std::string_view name) const {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].name == name) {
            return int(i);
        }
    }
    return -1;
}

// The first clip of that name, or -1.
int ModelData::FindAnimation(std::string_view name) const {
    for (std::size_t i = 0; i < animations.size(); ++i) {
        if (animations[i].name == name) {
            return int(i);
        }
    }
    return -1;
}

// `name` serves only to label log messages; the bytes must be the binary form of glTF.
std::shared_ptr<ModelData> ModelData::ParseGlb(std::span<const std::uint8_t> bytes, std::string_view name) {
    return LoadWith(name, [&](tinygltf::TinyGLTF& loader, tinygltf::Model& model, std::string& error,
                              std::string& warning) {
        return loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(), unsigned(bytes.size()));
    });
}

std::shared_ptr<ModelData> ModelData::ReadFile(const std::filesystem::path& file) {
    // The text form is loaded by path, which lets the loader find buffer files stored beside it.
    // Any other extension is read as binary glTF.
    if (file.extension() == ".gltf") {
        return LoadWith(file.string(), [&](tinygltf::TinyGLTF& loader, tinygltf::Model& model,
                                           std::string& error, std::string& warning) {
            return loader.LoadASCIIFromFile(&model, &error, &warning, file.string());
        });
    }
    auto bytes = ReadFileBytes(file);
    // ReadFileBytes has already logged why a read failed, so null is returned without a second
    // message.
    return bytes ? ParseGlb(*bytes, file.string()) : nullptr;
}

} // namespace engine
