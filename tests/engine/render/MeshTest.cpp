/*
 * Checks meshes and materials as plain data on the CPU: combining, validation, normals, coarser
 * detail levels and the copying of shared materials. Most cases build a small mesh with testmesh,
 * change or combine it, then walk the resulting index lists and look up positions and colours
 * through them. Detail levels are index lists over the mesh's own vertices, so they are judged by
 * the vertices they use. Whoever edits a mesh's streams directly calls MarkChanged afterwards,
 * unless the edit is meant to be rejected.
 */
#include "TestMeshes.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace engine;

namespace {

// The order of the three indices decides the sign, so a triangle whose winding was reversed yields
// the opposite normal. A triangle without area divides by zero and gives no usable direction.
glm::vec3 FaceNormal(const Mesh& mesh, std::size_t triangle) {
    glm::vec3 a = mesh.positions[mesh.indices[triangle * 3]];
    glm::vec3 b = mesh.positions[mesh.indices[triangle * 3 + 1]];
    glm::vec3 c = mesh.positions[mesh.indices[triangle * 3 + 2]];
    return glm::normalize(glm::cross(b - a, c - a));
}

} // namespace

TEST(MeshTest, CombineMovesPartsAndKeepsTheirFrontFaces) {
    auto ground = testmesh::Ground(2, glm::vec4(1, 0, 0, 1));
    auto box = testmesh::Box({1, 1, 1}, glm::vec4(0, 1, 0, 1));
    box->colors.clear(); // a part without colours gets white
    box->MarkChanged();
    glm::mat4 moved = glm::translate(glm::mat4(1), glm::vec3(5, 0, 0));
    // A scale of -1 on one axis turns each triangle's winding round, so Combine has to reverse the
    // index order of this part or the ground would face down.
    glm::mat4 mirrored = glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1));
    Mesh::Part parts[] = {{ground.get(), moved}, {ground.get(), mirrored}, {box.get(), glm::mat4(1)}};
    auto combined = Mesh::Combine(parts, false);

    ASSERT_TRUE(combined->Validate());
    EXPECT_EQ(combined->positions.size(), 4u + 4u + 24u);
    EXPECT_EQ(combined->TriangleCount(), 2u + 2u + 12u);
    ASSERT_EQ(combined->SubMeshCount(), 3);
    // The two grounds before it hold 2 triangles each, so the box starts at index (2 + 2) * 3 = 12
    // and runs for 12 * 3 = 36.
    EXPECT_EQ(combined->GetSubMesh(2).firstIndex, 12u);
    EXPECT_EQ(combined->GetSubMesh(2).indexCount, 36u);
    // The ground of size 2 reaches 1 from its centre and is moved by 5, which makes 6.
    EXPECT_FLOAT_EQ(combined->GetBounds().max.x, 6);
    EXPECT_EQ(combined->colors.size(), combined->positions.size());
    EXPECT_EQ(combined->colors.back(), glm::vec4(1));
    // Triangle 0 is the first of the moved ground and triangle 2 the first of the mirrored one.
    for (std::size_t triangle : {0u, 2u}) {
        EXPECT_GT(FaceNormal(*combined, triangle).y, 0.99f) << "triangle " << triangle << " still faces up";
    }
    auto merged = Mesh::Combine(parts, true);
    EXPECT_EQ(merged->SubMeshCount(), 1);
    EXPECT_EQ(merged->GetSubMesh(0).indexCount, merged->indices.size());
}

TEST(MeshTest, CombinePicksSubMeshesAndRecalculatedNormalsPointOutwards) {
    auto box = testmesh::Box({2, 2, 2}, glm::vec4(1));
    box->subMeshes = {{0, 18}, {18, 18}};
    // The third member picks a sub-mesh: number 1 holds indices 18 to 35, which are 6 triangles.
    // Parts that leave it out bring the whole mesh.
    Mesh::Part parts[] = {{box.get(), glm::mat4(1), 1}};
    auto half = Mesh::Combine(parts);
    EXPECT_EQ(half->TriangleCount(), 6u);

    // No parts at all give an empty mesh, not a null pointer.
    auto copy = Mesh::Combine(std::span<const Mesh::Part>(parts, 0));
    EXPECT_TRUE(copy->positions.empty());

    box->RecalculateNormals();
    for (std::size_t v = 0; v < box->positions.size(); ++v) {
        // The box is centred on the origin, so each vertex's position itself points outwards. A
        // corner (1, 1, 1) with the normal (0, 1, 0) gives 1; a normal turned inwards would give
        // -1.
        EXPECT_GT(glm::dot(box->normals[v], box->positions[v]), 0) << "vertex " << v;
    }
}

TEST(MeshTest, ValidateRejectsBadIndicesAndStreams) {
    Log::SetEchoToStderr(false);
    struct Case {
        const char* what;
        void (*spoil)(Mesh&);
    };
    const Case cases[] = {
        {"index past the end", [](Mesh& m) { m.indices.back() = 99; }},
        {"short colour stream", [](Mesh& m) { m.colors.pop_back(); }},
        {"sub-mesh past the end",
         [](Mesh& m) {
             m.subMeshes = {{30, 12}};
         }},
        {"joints without weights", [](Mesh& m) { m.joints.assign(m.positions.size(), glm::u8vec4(0)); }},
    };
    for (const auto& c : cases) {
        // Each case spoils a mesh of its own, and the check before it proves that the spoiling
        // alone makes Validate fail. The box has 24 vertices and 36 indices, so index 99 and a
        // sub-mesh ending at 42 both lie outside.
        auto mesh = testmesh::Box({1, 1, 1}, glm::vec4(1));
        ASSERT_TRUE(mesh->Validate());
        c.spoil(*mesh);
        // The spoilers do not call MarkChanged, so Validate has to look at the streams as they are
        // now.
        EXPECT_FALSE(mesh->Validate()) << c.what;
    }
}

TEST(MeshTest, DetailLevelsAreCoarserValidAndKeepTheShapeAndTheColourSeam) {
    const glm::vec4 top(1, 0, 0, 1), bottom(0, 0, 1, 1);
    auto ball = testmesh::TwoToneBall(32, 48, top, bottom); // 2,976 triangles
    // A small second sub-mesh, as the eyes of a body.
    auto eyes = testmesh::Box({0.2f, 0.1f, 0.1f}, glm::vec4(1));
    // The eyes come last, so their indices run to the end of the combined list; the comparison of
    // the small sub-mesh below relies on that.
    Mesh::Part parts[] = {{ball.get(), glm::mat4(1)}, {eyes.get(), glm::mat4(1)}};
    auto mesh = Mesh::Combine(parts, false);
    const Mesh::DetailStep steps[] = {{0.3f, 0.5f, 0.02f}, {0.15f, 0.25f, 0.05f}};
    mesh->BuildDetailLevels(steps);

    ASSERT_EQ(mesh->detailLevels.size(), 2u);
    EXPECT_TRUE(mesh->Validate());
    Mesh::SubMesh body = mesh->GetSubMesh(0), small = mesh->GetSubMesh(1);
    for (std::size_t l = 0; l < 2; ++l) {
        const auto& level = mesh->detailLevels[l];
        ASSERT_EQ(level.subMeshes.size(), 2u);
        // Near its target, however the seam is doubled.
        EXPECT_LE(level.subMeshes[0].indexCount, body.indexCount * steps[l].triangleShare * 1.1f) << l;
        EXPECT_TRUE(std::equal(mesh->indices.begin() + small.firstIndex, mesh->indices.end(),
                               level.indices.begin() + level.subMeshes[1].firstIndex,
                               level.indices.begin() + level.subMeshes[1].firstIndex + small.indexCount))
            << "level " << l << " keeps the small sub-mesh whole";
        // Grown only from vertices the level still uses. The positions stream keeps the
        // full-detail vertices, so bounds over all of it could not show a shrunken shape.
        Bounds used;
        for (std::uint32_t index : level.indices) {
            used.Encapsulate(mesh->positions[index]);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(used.min[axis], mesh->GetBounds().min[axis], 0.05f) << "level " << l;
            EXPECT_NEAR(used.max[axis], mesh->GetBounds().max[axis], 0.05f) << "level " << l;
        }
        // A corner on the seam has a copy of either colour: it takes the one of its triangle's side.
        int wrong = 0;
        for (std::uint32_t i = 0; i < level.subMeshes[0].indexCount; i += 3) {
            const std::uint32_t* corners = &level.indices[level.subMeshes[0].firstIndex + i];
            bool above = false, below = false;
            for (int c = 0; c < 3; ++c) {
                above |= mesh->positions[corners[c]].y > 1e-4f;
                below |= mesh->positions[corners[c]].y < -1e-4f;
            }
            // Only triangles on one side count: with heights 0, 0 and 0.1 above is set and below
            // is not, so both seam corners must have the top colour. Triangles lying in the seam
            // or crossing it have above equal to below and are passed over.
            for (int c = 0; c < 3 && above != below; ++c) {
                bool onSeam = std::abs(mesh->positions[corners[c]].y) <= 1e-4f;
                wrong += onSeam && mesh->colors[corners[c]] != (above ? top : bottom) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << "level " << l;
    }

    struct Case {
        float share;
        int level;
    };
    // A level starts strictly below its step's share: 0.3 still draws the full mesh and 0.29 the
    // first level. Below the last step, down to 0, the last level stays.
    for (Case c : {Case{1, 0}, Case{0.3f, 0}, Case{0.29f, 1}, Case{0.15f, 1}, Case{0.1f, 2}, Case{0, 2}}) {
        EXPECT_EQ(mesh->DetailLevelFor(c.share), c.level) << "a box spanning " << c.share << " of the view";
    }
}

namespace {

/// Gives the upper half's triangles round every other point of some of its rings vertices of their
/// own in `colour`: specks, as of blood, so close that two of them and the half meet at many points.
void AddSpecks(Mesh& mesh, glm::vec4 colour) {
    // Counts rings from the pole, 0 to 32, by the angle. The clamp matters because a height
    // rounded just past 1 would make acos return NaN.
    auto ring = [](glm::vec3 p) {
        return std::lround(std::acos(std::clamp(p.y, -1.0f, 1.0f)) / glm::pi<float>() * 32);
    };
    // Runs from -24 to 24. Both ends name the same meridian and both are even, so the parity test
    // below gives one answer there.
    auto segment = [](glm::vec3 p) { return std::lround(std::atan2(p.z, p.x) / glm::two_pi<float>() * 48); };
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> copies; // (speck, vertex) -> copy
    // Taken before copies are appended. The upper half's vertices are the first half of the
    // original ones, and the appended copies must not shift that limit.
    const std::size_t count = mesh.positions.size();
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        std::uint32_t* corners = &mesh.indices[i];
        std::uint32_t speck = ~0u;
        bool upper = true;
        for (int c = 0; c < 3; ++c) {
            glm::vec3 p = mesh.positions[corners[c]];
            upper &= corners[c] < count / 2;
            bool centre = ring(p) % 3 == 2 && segment(p) % 2 == 0;
            // The first centre found claims the triangle, so it belongs to at most one speck; ~0u
            // means none yet. In the upper half the centres lie on rings 2, 5, 8, 11 and 14.
            speck = speck == ~0u && centre ? corners[c] : speck;
        }
        for (int c = 0; c < 3 && upper && speck != ~0u; ++c) {
            // The key includes the speck, so triangles of one speck share a copy while two specks
            // that touch at a vertex get one each. The size passed is the index the new copy will
            // have, as it is pushed right after.
            auto [copy, fresh] =
                copies.try_emplace({speck, corners[c]}, std::uint32_t(mesh.positions.size()));
            if (fresh) {
                mesh.positions.push_back(mesh.positions[corners[c]]);
                mesh.normals.push_back(mesh.normals[corners[c]]);
                mesh.colors.push_back(colour);
            }
            corners[c] = copy->second;
        }
    }
    mesh.MarkChanged();
}

} // namespace

TEST(MeshTest, FarLevelsKeepColourRegionsApartAndSpecksDoNotStallThem) {
    const glm::vec4 top(1, 0, 0, 1), bottom(0, 0, 1, 1), speck(0, 1, 0, 1);
    const Mesh::DetailStep steps[] = {{0.3f, 0.5f, 0.02f}, {0.15f, 0.25f, 0.05f}};
    for (bool specks : {false, true}) {
        auto mesh = testmesh::TwoToneBall(32, 48, top, bottom); // 2,976 triangles
        if (specks) {
            AddSpecks(*mesh, speck);
        }
        mesh->BuildDetailLevels(steps);
        ASSERT_EQ(mesh->detailLevels.size(), 2u) << "specks " << specks;
        for (std::size_t l = 0; l < 2; ++l) {
            const auto& level = mesh->detailLevels[l];
            // AddSpecks redirects indices but adds no triangle, so the limits are the same in both
            // rounds: at most 8,928 * 0.5 * 1.1 = 4,910 indices, then 2,455.
            EXPECT_LE(level.indices.size(), mesh->indices.size() * steps[l].triangleShare * 1.1f)
                << "specks " << specks << ", level " << l;
            // A triangle with corners of both halves draws a smear of both colours across the seam.
            int mixed = 0;
            for (std::size_t i = 0; i < level.indices.size(); i += 3) {
                bool upper = false, lower = false;
                for (std::size_t c = 0; c < 3; ++c) {
                    // Exact comparison works because levels point at the mesh's own vertices. A
                    // speck's colour sets neither flag, so its triangles do not count as mixed.
                    upper |= mesh->colors[level.indices[i + c]] == top;
                    lower |= mesh->colors[level.indices[i + c]] == bottom;
                }
                mixed += upper && lower ? 1 : 0;
            }
            EXPECT_EQ(mixed, 0) << "specks " << specks << ", level " << l;
        }
    }
}

TEST(MaterialTest, InstanceCopiesAreTheRenderersOwn) {
    World::Reset();
    auto shared = std::make_shared<Material>();
    shared->SetColor({1, 0, 0, 1});
    shared->SetFloat("Vector1_34B15A85", 0.25f);
    auto& a = GameObject::Create("A").AddComponent<MeshRenderer>();
    auto& b = GameObject::Create("B").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);

    // The first call copies the shared material into the renderer's slot; later calls return that
    // copy. Reading through sharedMaterial makes no copy, which is why editing b's below changes
    // the shared one.
    Material& own = a.material();
    EXPECT_NE(&own, shared.get());
    EXPECT_EQ(&a.material(), &own) << "made once";
    own.SetFloat("Vector1_34B15A85", 0.6f);
    own.SetColor({0, 0, 1, 1});
    EXPECT_FLOAT_EQ(shared->GetFloat("Vector1_34B15A85"), 0.25f);
    EXPECT_EQ(shared->Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(a.sharedMaterial()->GetFloat("Vector1_34B15A85"), 0.6f)
        << "the instance now fills the slot";

    b.sharedMaterial()->SetColor({0, 1, 0, 1});
    EXPECT_EQ(shared->Color(), glm::vec4(0, 1, 0, 1)) << "the shared material is edited in place";
    b.SetSharedMaterial(shared);
    EXPECT_NE(&b.material(), shared.get()) << "a new shared material gets a new copy";
    EXPECT_EQ(b.MaterialFor(5), &b.material()) << "later sub-meshes use the last slot";
    // There is no fixture here, so the test clears the world itself.
    World::Reset();
}

TEST(MaterialTest, ParametersKeepTheirKindAndFeedTheBuiltInShaders) {
    Material material("unlit");
    EXPECT_TRUE(material.IsUnlit());
    material.SetColor("emission", {0.5f, 0.2f, 0, 1});
    material.SetFloat("cutoff", 0.3f);
    material.SetVector("wind", {1, 2, 3, 4});
    EXPECT_EQ(material.Emission(), glm::vec4(0.5f, 0.2f, 0, 1));
    EXPECT_FLOAT_EQ(material.AlphaCutoff(), 0.3f);
    EXPECT_EQ(material.GetVector("wind"), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(material.GetTexture("wind"), nullptr) << "a vector is no texture";
    EXPECT_FLOAT_EQ(material.GetFloat("missing", 7), 7);
    auto before = material.Version();
    material.SetShader("lit");
    EXPECT_FALSE(material.IsUnlit());
    EXPECT_GT(material.Version(), before);
    // Cloned before the blend mode changes, so the copy must keep its parameters and stay opaque.
    auto copy = material.Clone();
    EXPECT_EQ(copy->GetVector("wind"), glm::vec4(1, 2, 3, 4));
    material.blend = BlendMode::Alpha;
    EXPECT_TRUE(material.IsTransparent());
    EXPECT_FALSE(copy->IsTransparent());
}
