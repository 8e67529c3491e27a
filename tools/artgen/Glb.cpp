/*
 * Serialises a `Model` into the bytes of a binary glTF 2.0 file. The writing steps share two
 * growing stores: a JSON document that describes everything and one binary buffer that holds the
 * arrays. Data goes into the buffer first, a buffer view and an accessor then describe it, and the
 * rest of the document refers to these by index. When all steps are done, the buffer's length is
 * recorded and both stores are packed into one container.
 */
#include "Glb.hpp"
#include "Model.hpp"
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

namespace artgen {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kFloat = 5126, kUShort = 5123, kUInt = 5125;

// Good for one `Run`: the steps append to `doc` and `bin` and never clear them. It keeps a
// reference to the model, which must outlive it.
class Writer {
public:
    explicit Writer(const Model& m) : model(m) {}

    std::vector<uint8_t> Run() {
        doc["asset"] = {{"version", "2.0"}, {"generator", "artgen"}};
        WriteNodes();
        WriteMaterials();
        WriteMeshes();
        WriteSkin();
        WriteClips();
        // Has to come after every step that calls `View`. `Pack` may still add up to three padding
        // bytes that are not counted here, which the format allows.
        doc["buffers"] = Json::array({{{"byteLength", bin.size()}}});
        return Pack();
    }

private:
    const Model& model;
    Json doc;
    std::vector<uint8_t> bin;
    int firstMeshNode = 0;

    // Appends raw bytes and returns the index of their view. Padding first makes every offset a
    // multiple of 4, as float and index data require: after 10 bytes the next view starts at 12. A
    // `target` of 0 means the data is neither vertices nor indices, and the field is left out.
    int View(const void* data, size_t bytes, int target) {
        while (bin.size() % 4)
            bin.push_back(0);
        Json view = {{"buffer", 0}, {"byteOffset", bin.size()}, {"byteLength", bytes}};
        if (target)
            view["target"] = target;
        const auto* p = static_cast<const uint8_t*>(data);
        bin.insert(bin.end(), p, p + bytes);
        doc["bufferViews"].push_back(view);
        return int(doc["bufferViews"].size()) - 1;
    }

    // `width` is the number of floats in an element, so 12 floats of width 3 count as 4. glTF
    // demands `min` and `max` for positions and for animation times; callers pass `bounds` for
    // those. The modulo gives each component its own pair.
    int Accessor(const std::vector<float>& data, int width, const char* type, int target, bool bounds) {
        Json acc = {{"bufferView", View(data.data(), data.size() * 4, target)},
                    {"componentType", kFloat},
                    {"count", data.size() / size_t(width)},
                    {"type", type}};
        if (bounds) {
            std::vector<float> lo(width, 1e30f), hi(width, -1e30f);
            for (size_t i = 0; i < data.size(); ++i) {
                lo[i % width] = std::min(lo[i % width], data[i]);
                hi[i % width] = std::max(hi[i % width], data[i]);
            }
            acc["min"] = lo;
            acc["max"] = hi;
        }
        doc["accessors"].push_back(acc);
        return int(doc["accessors"].size()) - 1;
    }

    // Takes 16-bit indices where they fit, halving the size: 300 indices need 600 bytes instead of
    // 1200. With at most 65535 vertices the highest index is 65534, so the value 65535, which glTF
    // reserves, does not occur.
    int IndexAccessor(const std::vector<uint32_t>& idx, size_t vertexCount) {
        Json acc = {{"componentType", vertexCount < 65536 ? kUShort : kUInt},
                    {"count", idx.size()},
                    {"type", "SCALAR"}};
        if (vertexCount < 65536) {
            std::vector<uint16_t> small(idx.begin(), idx.end());
            acc["bufferView"] = View(small.data(), small.size() * 2, 34963);
        } else {
            acc["bufferView"] = View(idx.data(), idx.size() * 4, 34963);
        }
        doc["accessors"].push_back(acc);
        return int(doc["accessors"].size()) - 1;
    }

    // Node 0 is the model's root; joints follow in order, then one node a mesh.
    void WriteNodes() {
        Json root = {{"name", model.name}, {"children", Json::array()}};
        doc["nodes"].push_back(root);
        // Joint `j` becomes node `j + 1`, a shift that the skin and the clips rely on too. A
        // parent must precede its children, because its node is already being extended here. Only
        // translations are written, so the joints' rest pose has no turns.
        for (size_t j = 0; j < model.joints.size(); ++j) {
            const Joint& joint = model.joints[j];
            Json node = {{"name", joint.name}};
            if (joint.translation != glm::vec3(0.0f))
                node["translation"] = {joint.translation.x, joint.translation.y, joint.translation.z};
            doc["nodes"].push_back(node);
            if (joint.parent < 0)
                doc["nodes"][0]["children"].push_back(int(j) + 1);
            else
                doc["nodes"][joint.parent + 1]["children"].push_back(int(j) + 1);
        }
        firstMeshNode = int(doc["nodes"].size());
        for (size_t i = 0; i < model.meshes.size(); ++i) {
            Json node = {{"name", model.meshes[i].name}, {"mesh", int(i)}};
            // Must agree with the test in `WriteMeshes`: a node with a skin needs a mesh with
            // joints and weights.
            if (model.meshes[i].skinned && !model.joints.empty())
                node["skin"] = 0;
            doc["nodes"].push_back(node);
            doc["nodes"][0]["children"].push_back(firstMeshNode + int(i));
        }
        doc["scene"] = 0;
        doc["scenes"] = Json::array({{{"nodes", {0}}}});
    }

    void WriteMaterials() {
        for (const Material& m : model.materials) {
            Json pbr = {{"baseColorFactor", {m.baseColor.r, m.baseColor.g, m.baseColor.b, m.baseColor.a}},
                        {"metallicFactor", m.metallic},
                        {"roughnessFactor", m.roughness}};
            // The picture is embedded in the buffer instead of named as a file. Each textured
            // material adds one image and one texture, so the index just pushed is the one to
            // refer to.
            if (!m.texturePng.empty()) {
                int view = View(m.texturePng.data(), m.texturePng.size(), 0);
                doc["images"].push_back({{"bufferView", view}, {"mimeType", "image/png"}});
                doc["textures"].push_back({{"source", int(doc["images"].size()) - 1}});
                pbr["baseColorTexture"] = {{"index", int(doc["textures"].size()) - 1}};
            }
            Json mat = {{"name", m.name}, {"pbrMetallicRoughness", pbr}};
            if (m.emissive != glm::vec3(0.0f))
                mat["emissiveFactor"] = {m.emissive.r, m.emissive.g, m.emissive.b};
            if (m.blend)
                mat["alphaMode"] = "BLEND";
            doc["materials"].push_back(mat);
        }
    }

    void WriteMeshes() {
        // No mesh may be skipped here, even an empty one: `WriteNodes` has already given node `i`
        // mesh number `i`. Material numbers likewise pass through unchanged.
        for (const MeshNode& node : model.meshes) {
            std::vector<float> pos, nrm, col, wgt, uv;
            std::vector<uint16_t> jnt;
            for (const Vertex& v : node.mesh.vertices) {
                pos.insert(pos.end(), {v.position.x, v.position.y, v.position.z});
                nrm.insert(nrm.end(), {v.normal.x, v.normal.y, v.normal.z});
                col.insert(col.end(), {v.color.r, v.color.g, v.color.b, v.color.a});
                wgt.insert(wgt.end(), {v.weights.x, v.weights.y, v.weights.z, v.weights.w});
                jnt.insert(jnt.end(), {v.joints.x, v.joints.y, v.joints.z, v.joints.w});
                uv.insert(uv.end(), {v.uv.x, v.uv.y});
            }
            Json attrs = {{"POSITION", Accessor(pos, 3, "VEC3", 34962, true)},
                          {"NORMAL", Accessor(nrm, 3, "VEC3", 34962, false)},
                          {"COLOR_0", Accessor(col, 4, "VEC4", 34962, false)}};
            if (!model.materials[node.material].texturePng.empty())
                attrs["TEXCOORD_0"] = Accessor(uv, 2, "VEC2", 34962, false);
            if (node.skinned && !model.joints.empty()) {
                // Built by hand because `Accessor` takes floats and joint numbers are 16-bit
                // integers.
                Json acc = {{"bufferView", View(jnt.data(), jnt.size() * 2, 34962)},
                            {"componentType", kUShort},
                            {"count", jnt.size() / 4},
                            {"type", "VEC4"}};
                doc["accessors"].push_back(acc);
                attrs["JOINTS_0"] = int(doc["accessors"].size()) - 1;
                attrs["WEIGHTS_0"] = Accessor(wgt, 4, "VEC4", 34962, false);
            }
            Json prim = {{"attributes", attrs},
                         {"indices", IndexAccessor(node.mesh.indices, node.mesh.vertices.size())},
                         {"material", node.material}};
            doc["meshes"].push_back({{"name", node.name}, {"primitives", Json::array({prim})}});
        }
    }

    void WriteSkin() {
        if (model.joints.empty())
            return;
        std::vector<glm::vec3> global(model.joints.size());
        std::vector<float> ibm;
        Json joints = Json::array();
        for (size_t j = 0; j < model.joints.size(); ++j) {
            const Joint& joint = model.joints[j];
            // Without turns in the rest pose, a joint's place is the sum of the translations above
            // it, and the inverse matrix is just the opposite shift. The matrix is stored by
            // columns, so the shift comes last: a joint at (0.19, -0.29, -0.14) ends in -0.19,
            // 0.29, 0.14, 1. The parent's sum must already be there.
            global[j] = joint.translation + (joint.parent < 0 ? glm::vec3(0.0f) : global[joint.parent]);
            float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -global[j].x, -global[j].y, -global[j].z, 1};
            ibm.insert(ibm.end(), m, m + 16);
            joints.push_back(int(j) + 1);
        }
        // Node 1 is the first joint, so the other joints have to descend from it.
        doc["skins"].push_back({{"inverseBindMatrices", Accessor(ibm, 16, "MAT4", 0, false)},
                                {"skeleton", 1},
                                {"joints", joints}});
    }

    void WriteClips() {
        for (const Clip& clip : model.clips) {
            Json anim = {{"name", clip.name}, {"channels", Json::array()}, {"samplers", Json::array()}};
            for (const Track& track : clip.tracks) {
                std::vector<float> values;
                // Values are held four wide for both kinds of track; a translation drops the
                // fourth, a rotation keeps it as the quaternion's `w`, which glTF puts last.
                for (const glm::vec4& v : track.values) {
                    values.insert(values.end(), {v.x, v.y, v.z});
                    if (!track.translation)
                        values.push_back(v.w);
                }
                int input = Accessor(track.times, 1, "SCALAR", 0, true);
                int output = Accessor(values, track.translation ? 3 : 4, track.translation ? "VEC3" : "VEC4",
                                      0, false);
                anim["samplers"].push_back(
                    {{"input", input}, {"output", output}, {"interpolation", "LINEAR"}});
                // The sampler is pushed before its channel, so the last index is the right one.
                anim["channels"].push_back({{"sampler", int(anim["samplers"].size()) - 1},
                                            {"target",
                                             {{"node", track.joint + 1},
                                              {"path", track.translation ? "translation" : "rotation"}}}});
            }
            // glTF animations have no events of their own; `extras` is its place for application
            // data, and a reader must look for them there.
            Json events = Json::array();
            for (const ClipEvent& e : clip.events)
                events.push_back({{"time", e.time}, {"name", e.name}, {"int", e.value}});
            if (!events.empty())
                anim["extras"] = {{"events", events}};
            doc["animations"].push_back(anim);
        }
    }

    // Both chunks must be a multiple of 4 long. The JSON is filled up with spaces, which keep it
    // valid, the buffer with zeros.
    std::vector<uint8_t> Pack() {
        std::string text = doc.dump();
        while (text.size() % 4)
            text.push_back(' ');
        while (bin.size() % 4)
            bin.push_back(0);
        std::vector<uint8_t> out;
        // Writes the lowest byte first whatever the machine, as the container requires.
        auto u32 = [&out](uint32_t v) {
            for (int i = 0; i < 4; ++i)
                out.push_back(uint8_t(v >> (8 * i)));
        };
        u32(0x46546C67); // "glTF"
        u32(2);
        // The total counts the 12-byte header and 8 bytes before each chunk, with the padded
        // sizes: 1004 bytes of text and 500 of data give 1532.
        u32(uint32_t(12 + 8 + text.size() + 8 + bin.size()));
        u32(uint32_t(text.size()));
        u32(0x4E4F534A); // "JSON"
        out.insert(out.end(), text.begin(), text.end());
        u32(uint32_t(bin.size()));
        u32(0x004E4942); // "BIN"
        out.insert(out.end(), bin.begin(), bin.end());
        return out;
    }
};

} // namespace

std::vector<uint8_t> WriteGlb(const Model& model) {
    return Writer(model).Run();
}

} // namespace artgen
