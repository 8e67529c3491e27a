/*
 * Builds a small skinned and animated model in memory, turns it into GLB bytes and checks what the
 * loader makes of them. The good model shows the mirroring along X, the bind matrices, the
 * animation keys and the events. The bad ones are copies of it with one reference broken each,
 * plus a few junk bytes. The last test goes through a folder and the resource cache in place of a
 * direct parse.
 */
#include "engine/assets/ModelData.h"

#include "LogCapture.h"
#include "TempFolder.h"
#include "TestGlb.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using engine::ModelData;

namespace {

// Sine and cosine of 45°, the two parts of a quarter turn's quaternion.
const float Half = 0.70710678f;

/// One skinned triangle on a two-bone chain under "Armature", and a clip "Walk" with two events.
TestGlb SkinnedTriangle() {
    TestGlb glb;
    auto& m = glb.model;
    tinygltf::Primitive triangle;
    // Each normal points along +X, so the mirror must flip it. Positions, normals and indices have
    // to be added in this order, since the malformed-model test finds the indices as buffer view
    // 2.
    triangle.attributes["POSITION"] = glb.Floats({1, 0, 0, 0, 1, 0, 0, 0, 1}, TINYGLTF_TYPE_VEC3, 3);
    triangle.attributes["NORMAL"] = glb.Floats({1, 0, 0, 1, 0, 0, 1, 0, 0}, TINYGLTF_TYPE_VEC3, 3);
    triangle.indices = glb.Add(std::vector<std::uint16_t>{0, 1, 2}, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                               TINYGLTF_TYPE_SCALAR, 3);
    triangle.mode = TINYGLTF_MODE_TRIANGLES;
    m.meshes.emplace_back().primitives.push_back(triangle);

    // Nodes are referred to by number in the order of these calls: Armature 0, Hips 1, Spine 2,
    // Body 3. The child lists, the skin, the channels and the tests depend on it. Empty lists
    // leave a translation or rotation unset.
    auto node = [&](const char* name, std::vector<double> t, std::vector<double> r,
                    std::vector<int> children) {
        tinygltf::Node n;
        n.name = name;
        n.translation = std::move(t);
        n.rotation = std::move(r);
        n.children = std::move(children);
        m.nodes.push_back(n);
    };
    node("Armature", {}, {}, {1});
    node("Hips", {1, 2, 3}, {0, Half, 0, Half}, {2}); // a quarter turn about +Y
    node("Spine", {0, 1, 0}, {}, {});
    node("Body", {}, {}, {});
    m.nodes[3].mesh = 0;
    m.nodes[3].skin = 0;
    // Armature and Body are separate roots, so the skinned mesh does not hang below the bones that
    // move it.
    m.scenes.emplace_back().nodes = {0, 3};
    m.defaultScene = 0;

    // The inverse bind matrices undo the bones' rest world transforms.
    glm::mat4 hips = glm::translate(glm::mat4(1), {1, 2, 3}) * glm::mat4_cast(glm::quat(Half, 0, Half, 0));
    // The parent's matrix comes first, so the spine's offset of 1 along Y is measured in the
    // turned space of the hips.
    glm::mat4 spine = hips * glm::translate(glm::mat4(1), {0, 1, 0});
    // Room for two matrices of 16 floats, 64 bytes each. Both glm and glTF store them column by
    // column, so they can be copied as they are.
    std::vector<float> inverseBind(32);
    std::memcpy(inverseBind.data(), &glm::inverse(hips)[0][0], 64);
    std::memcpy(inverseBind.data() + 16, &glm::inverse(spine)[0][0], 64);
    tinygltf::Skin skin;
    // The order must match the inverse bind matrices: hips first, then spine.
    skin.joints = {1, 2};
    skin.inverseBindMatrices = glb.Floats(inverseBind, TINYGLTF_TYPE_MAT4, 16);
    m.skins.push_back(skin);

    tinygltf::Animation walk;
    walk.name = "Walk";
    int times = glb.Floats({0, 1}, TINYGLTF_TYPE_SCALAR, 1);
    walk.samplers.push_back({});
    walk.samplers[0].input = times;
    // The first key equals the rest position of the hips; the second is 1 further along Z.
    walk.samplers[0].output = glb.Floats({1, 2, 3, 1, 2, 4}, TINYGLTF_TYPE_VEC3, 3);
    walk.samplers.push_back({});
    walk.samplers[1].input = times;
    walk.samplers[1].output = glb.Floats({0, 0, 0, 1, 0.5f, 0.5f, 0.5f, 0.5f}, TINYGLTF_TYPE_VEC4, 4);
    // The other sampler keeps the default, so this one shows that the mode is read for each
    // sampler.
    walk.samplers[1].interpolation = "STEP";
    walk.channels.push_back({});
    walk.channels[0].sampler = 0;
    walk.channels[0].target_node = 1;
    walk.channels[0].target_path = "translation";
    walk.channels.push_back({});
    walk.channels[1].sampler = 1;
    walk.channels[1].target_node = 2;
    walk.channels[1].target_path = "rotation";
    using Value = tinygltf::Value;
    // The later event comes first and has no integer, which lets the test see both the sorting by
    // time and the default argument of 0.
    Value::Array events;
    events.emplace_back(Value::Object{{"time", Value(0.6)}, {"name", Value(std::string("Footstep"))}});
    events.emplace_back(
        Value::Object{{"time", Value(0.2)}, {"name", Value(std::string("CauseDamage"))}, {"int", Value(3)}});
    walk.extras = Value(Value::Object{{"events", Value(events)}});
    m.animations.push_back(walk);
    return glb;
}

// Scale applies first, then rotation, then translation, the order glTF prescribes for a node.
glm::mat4 LocalMatrix(const engine::NodeData& node) {
    return glm::translate(glm::mat4(1), node.translation) * glm::mat4_cast(node.rotation) *
           glm::scale(glm::mat4(1), node.scale);
}

void ExpectNear(glm::vec4 actual, glm::vec4 expected, const char* what) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5) << what << " component " << i;
    }
}

} // namespace

// Mirroring along X negates x in positions, normals and translations, and y and z in quaternions,
// while w and the quaternion's x stay. The quarter turn (0, Half, 0, Half) therefore becomes (0,
// -Half, 0, Half).
TEST(ModelData, LoadsAGlbMirroredIntoTheLeftHandedWorld) {
    auto model = ModelData::ParseGlb(SkinnedTriangle().Bytes(), "triangle.glb");
    ASSERT_NE(model, nullptr);

    const auto& mesh = model->meshes.at(0);
    // Checked with an assertion that stops the test, because the lines after it index into the
    // list.
    ASSERT_EQ(mesh.positions.size(), 3u);
    EXPECT_EQ(mesh.positions[0], glm::vec3(-1, 0, 0));
    EXPECT_EQ(mesh.positions[2], glm::vec3(0, 0, 1));
    EXPECT_EQ(mesh.normals[1], glm::vec3(-1, 0, 0));
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 2, 1})); // winding reversed with the mirror
    ASSERT_EQ(mesh.subMeshes.size(), 1u);
    EXPECT_EQ(mesh.subMeshes[0].indexCount, 3u);

    const auto& hips = model->nodes.at(1);
    EXPECT_EQ(hips.name, "Hips");
    EXPECT_EQ(hips.parent, 0);
    EXPECT_EQ(model->nodes.at(2).parent, 1);
    EXPECT_EQ(model->roots, (std::vector<int>{0, 3}));
    EXPECT_EQ(hips.translation, glm::vec3(-1, 2, 3));
    ExpectNear({hips.rotation.x, hips.rotation.y, hips.rotation.z, hips.rotation.w}, {0, -Half, 0, Half},
               "hips rotation");

    // Mirrored bones and mirrored bind matrices must still cancel out in the rest pose.
    const auto& skin = model->skins.at(0);
    // World matrices are built from the root down, including Armature, although it is no joint of
    // the skin.
    glm::mat4 hipsWorld = LocalMatrix(model->nodes[0]) * LocalMatrix(hips);
    glm::mat4 spineWorld = hipsWorld * LocalMatrix(model->nodes[2]);
    glm::mat4 bound[] = {hipsWorld * skin.inverseBind[0], spineWorld * skin.inverseBind[1]};
    for (const auto& matrix : bound) {
        // Compared column by column with the identity matrix.
        for (int c = 0; c < 4; ++c) {
            ExpectNear(matrix[c], glm::mat4(1)[c], "joint · inverse bind");
        }
    }
    const auto& walk = model->animations.at(0);
    EXPECT_EQ(walk.name, "Walk");
    EXPECT_FLOAT_EQ(walk.duration, 1);
    ASSERT_EQ(walk.channels.size(), 2u);
    // Translation keys use three of the four components and leave the last at 0. The stored (1, 2,
    // 4) arrives as (-1, 2, 4).
    ExpectNear(walk.channels[0].values[1], {-1, 2, 4, 0}, "translation key");
    // All four parts were 0.5, so the signs alone show which of them the mirror flips.
    ExpectNear(walk.channels[1].values[1], {0.5f, -0.5f, -0.5f, 0.5f}, "rotation key");
    EXPECT_EQ(walk.channels[1].interpolation, engine::Interpolation::Step);
    ASSERT_EQ(walk.events.size(), 2u);
    EXPECT_EQ(walk.events[0].name, "CauseDamage"); // sorted by time
    EXPECT_EQ(walk.events[0].argument, 3);
    EXPECT_FLOAT_EQ(walk.events[0].time, 0.2f);
    EXPECT_EQ(walk.events[1].name, "Footstep");
    EXPECT_EQ(walk.events[1].argument, 0);
}

TEST(ModelData, AMalformedModelIsReportedByNameAndReason) {
    // Each faulty model starts from a fresh one, so it has a single mistake. Here the first 16-bit
    // index becomes 7, although the mesh has just 3 vertices.
    TestGlb pastTheEnd = SkinnedTriangle();
    auto& indices = pastTheEnd.model.buffers[0].data;
    std::uint16_t seven = 7;
    std::memcpy(indices.data() + pastTheEnd.model.bufferViews[2].byteOffset, &seven, 2);
    TestGlb badJoint = SkinnedTriangle();
    // The model has four nodes, so neither joint 42 nor the channel target 9 below exists.
    badJoint.model.skins[0].joints[1] = 42;
    TestGlb badChannel = SkinnedTriangle();
    badChannel.model.animations[0].channels[0].target_node = 9;

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"junk.glb", {'g', 'l', 'T', 'F', 2, 0, 0, 0}, "not a readable glTF model"},
        {"index.glb", pastTheEnd.Bytes(), "past the end"},
        {"joint.glb", badJoint.Bytes(), "missing joint"},
        {"channel.glb", badChannel.Bytes(), "missing sampler or node"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // The loader must refuse the whole model; a mesh or clip with a dangling reference is not
        // returned in part.
        EXPECT_EQ(ModelData::ParseGlb(c.bytes, c.name), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(c.name) && log.Contains(c.reason))
            << c.name << ": " << ::testing::PrintToString(log.lines);
    }
}

TEST(ModelData, LoadsThroughResourcesOnceAndReportsAMissingFile) {
    TempFolder folder;
    auto bytes = SkinnedTriangle().Bytes();
    folder.Write("models/triangle.glb", std::string(bytes.begin(), bytes.end()));
    engine::Resources::SetSearchPath({folder.path});
    auto model = engine::Resources::Load<ModelData>("models/triangle.glb");
    ASSERT_NE(model, nullptr);
    // The second load has to give the very object of the first, not an equal copy.
    EXPECT_EQ(model, engine::Resources::Load<ModelData>("models/triangle.glb"));
    // Lookups by name return the index used in the node and animation lists.
    EXPECT_EQ(model->FindNode("Spine"), 2);
    EXPECT_EQ(model->FindAnimation("Walk"), 0);

    LogCapture log;
    EXPECT_EQ(engine::Resources::Load<ModelData>("models/absent.glb"), nullptr);
    EXPECT_TRUE(log.Contains("models/absent.glb"));
}
