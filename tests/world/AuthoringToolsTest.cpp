/*
 * Runs the small scene-building components one at a time on tiny hand-made scenes, so the expected
 * corners, bones and indices can be worked out on paper. The fixture tests start from an empty
 * world, create their objects inside a BuildScope, and then either call the component directly or
 * let frames run it. Time comes from a counter in the fixture that Step advances and passes to the
 * world as an absolute value. Most meshes come from one quad helper, so counts go in units of four
 * corners and six indices.
 */
#include "battle/authoring/AutoDestroy.h"
#include "battle/authoring/CombineChildMesh.h"
#include "battle/authoring/CombineSkinedmesh.h"
#include "battle/authoring/CutMeshManager.h"
#include "battle/authoring/PauseZombieAnim.h"
#include "battle/authoring/SelfDestruct.h"
#include "battle/authoring/SkinBones.h"
#include "battle/authoring/TestRaycastHitPolygon.h"
#include "battle/authoring/TestRope.h"
#include "battle/authoring/Updateskinned.h"
#include "battle/zombie/ZombieComponents.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Grimhollow;

// Holds the simulated clock beside the world it drives; the two have to restart together, which
// matters when one test resets the world halfway through.
class AuthoringToolsTest : public ::testing::Test {
protected:
    // The world is global, so it is emptied here as well as in TearDown: lookups by name must not
    // find objects left by another suite in the same process.
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEchoToStderr(false);
    }
    void TearDown() override { engine::World::Reset(); }
    // Thirty frames make one simulated second, so Step(90) is three seconds however long the test
    // really takes.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            now += 1.0 / 30;
            engine::World::Get().Step(now);
        }
    }
    // Appends one flat panel at min.z; max.z is not read. The winding agrees with the stored
    // normal: for corners (0,0), (1,1), (1,0) the cross product of the edges points to -z, towards
    // a viewer at smaller z.
    static void Quad(engine::Mesh& mesh, glm::vec3 min, glm::vec3 max) {
        // Indices count from the corners already present, which lets several panels share one
        // mesh: the second panel starts at 4, the third at 8.
        auto base = static_cast<std::uint32_t>(mesh.positions.size());
        for (glm::vec3 p : {glm::vec3(min.x, min.y, min.z), glm::vec3(max.x, min.y, min.z),
                            glm::vec3(max.x, max.y, min.z), glm::vec3(min.x, max.y, min.z)}) {
            mesh.positions.push_back(p);
            mesh.normals.push_back({0, 0, -1});
            mesh.uvs.push_back({p.x, p.y});
        }
        mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    double now = 0;
};

// The number counts folders dropped on top of the file name: "a/b/c.png" with 1 loses "c.png" and
// "b/" and leaves "a/". Asking for more than there is, or for a negative number, gives an empty
// string instead of an error, and a kept folder retains its trailing slash.
TEST(AuthoringFolders, DropTheFileAndAsManyFoldersAsAsked) {
    struct Case {
        const char* path;
        int sub;
        const char* folder;
    } cases[] = {{"a/b/c.png", 0, "a/b/"}, {"a/b/c.png", 1, "a/"}, {"a/b/c.png", 2, ""},
                 {"a/b/c.png", -1, ""},    {"c.png", 0, ""},       {"x/y/z/w.obj", 1, "x/y/"}};
    for (const Case& c : cases) {
        EXPECT_EQ(TestRaycastHitPolygon::getFolder(c.path, c.sub), c.folder) << c.path << " " << c.sub;
    }
    // Leaving the count out means the same as 0.
    EXPECT_EQ(TestRaycastHitPolygon::getFolder("a/b/c.png"), "a/b/");
}

// The scan keeps what the camera sees first: the front panel stays, the one behind it and the one
// off to the side go; looking away keeps one degenerate triangle, not an empty mesh.
TEST_F(AuthoringToolsTest, CuttingKeepsOnlyWhatTheViewSees) {
    // The view's shape depends on this global size, so it is fixed here and not inherited from an
    // earlier test.
    engine::Camera::SetScreenSize(400, 300);
    auto mesh = std::make_shared<engine::Mesh>();
    Quad(*mesh, {-1, 0, 5}, {1, 2, 5});
    // Seen from the eye at (0, 1, 0), this panel shrinks by 5/8 onto the plane of the first: x
    // within 0.625 and y from about 0.69 to 1.31, entirely behind the front panel.
    Quad(*mesh, {-1, 0.5f, 8}, {1, 1.5f, 8});
    // With x at 60 and z at 5 this one lies about 85 degrees off the view axis, outside the
    // picture.
    Quad(*mesh, {60, 0, 5}, {62, 2, 5});
    mesh->MarkChanged();
    engine::GameObject *building = nullptr, *eye = nullptr;
    {
        engine::World::BuildScope scope;
        building = &engine::GameObject::Create("Building");
        building->AddComponent<engine::MeshRenderer>().mesh = mesh;
        eye = &engine::GameObject::Create("Eye");
        eye->transform().SetPosition({0, 1, 0});
        eye->AddComponent<engine::Camera>();
    }
    auto& cut = building->AddComponent<TestRaycastHitPolygon>();
    cut.mainCam = engine::Ref<engine::Camera>(eye->GetComponent<engine::Camera>());
    cut.step = 4;
    Step(1);
    cut.CaptureCurrentView();
    EXPECT_EQ(building->layer, TestRaycastHitPolygon::CutLayer);
    // Three panels of two triangles go in and one panel comes out.
    EXPECT_EQ(cut.triSource, 6);
    EXPECT_EQ(cut.triTarget, 2);
    // These are triangle numbers, not index offsets; the front panel owns 0 and 1 because it was
    // appended first.
    EXPECT_EQ(cut.CollectedTriangles(), (std::vector<int>{0, 1}));
    auto compact = cut.SaveCurTriangles();
    ASSERT_TRUE(compact);
    EXPECT_EQ(compact->positions.size(), 4u) << "only the front panel's corners";
    // The kept source indices are 0, 2, 1, 0, 3, 2. Renumbered at first use, 0 stays 0, 2 becomes
    // 1, 1 becomes 2 and 3 stays 3, which gives this list.
    EXPECT_EQ(compact->indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 3, 1}));
    EXPECT_EQ(compact->positions[1], mesh->positions[2]) << "numbered in order of first use";

    // Puts back the very mesh object the renderer had, so the second capture starts again from all
    // six triangles.
    cut.resetMesh();
    EXPECT_EQ(building->GetComponent<engine::MeshRenderer>()->mesh, mesh);
    auto& manager = eye->AddComponent<CutMeshManager>();
    // The one listed view looks towards -z while the panels all stand at positive z, so the scan
    // meets nothing.
    manager.listQuar = {{0, 0, -1}};
    // Remembered because the capture turns the camera to the listed view.
    glm::quat facing = eye->transform().Rotation();
    cut.CaptureCurrentView();
    // One triangle with all three corners at vertex 0 has no area, so it draws nothing while the
    // index list stays non-empty.
    EXPECT_EQ(building->GetComponent<engine::MeshRenderer>()->mesh->indices,
              (std::vector<std::uint32_t>{0, 0, 0}));
    EXPECT_EQ(eye->transform().Rotation(), facing) << "the camera turns back";
    EXPECT_EQ(CutMeshManager::GetAllCutMeshLayer(), std::vector<engine::GameObject*>{building});
    Step(2);
    EXPECT_FALSE(eye->ActiveSelf()) << "the cutting camera's manager stands down in play";
}

// Pieces become bones: a piece without a mesh adds none, vertices keep their order and each is bound
// to its own piece, which then moves it.
TEST_F(AuthoringToolsTest, CombiningPiecesIntoASkinMakesEachAPieceABone) {
    auto box = std::make_shared<engine::Mesh>();
    Quad(*box, {0, 0, 0}, {1, 1, 0});
    engine::GameObject* root = nullptr;
    std::vector<engine::GameObject*> pieces;
    {
        engine::World::BuildScope scope;
        root = &engine::GameObject::Create("Wall");
        root->transform().SetPosition({0, 0, 10});
        for (int i = 0; i < 3; ++i) {
            auto& piece = engine::GameObject::Create("Piece" + std::to_string(i), root->transform());
            piece.transform().SetLocalPosition({2.0f * float(i), 0, 0});
            // The middle piece has a renderer but a null mesh, which must be skipped without
            // shifting the pieces after it.
            piece.AddComponent<engine::MeshRenderer>().mesh = i == 1 ? nullptr : box;
            pieces.push_back(&piece);
        }
    }
    auto& combine = root->AddComponent<CombineSkinedmesh>();
    combine.BuildMesh();
    Step(1);
    // Bones are numbered by the pieces that contribute, not by child position: the third child
    // becomes bone 1.
    ASSERT_EQ(combine.listBones.size(), 2u);
    EXPECT_EQ(combine.listBones[1].Get(), &pieces[2]->transform());
    ASSERT_EQ(combine.org->positions.size(), 8u);
    // Corner (0, 0, 0) of a piece standing at local x 4; the root's own z of 10 must not appear in
    // it.
    EXPECT_EQ(combine.org->positions[4], glm::vec3(4, 0, 0)) << "the last piece's first corner, root-local";
    EXPECT_EQ(combine.org->joints[4].x, 1);
    // The first piece fills indices 0 to 5, so entry 6 opens the second one, shifted by the four
    // vertices before it.
    EXPECT_EQ(combine.org->indices[6], 4u);
    EXPECT_EQ(pieces[0]->GetComponent<engine::MeshRenderer>(), nullptr) << "the piece draws no more itself";
    auto* bones = root->GetComponent<SkinBones>();
    ASSERT_NE(bones, nullptr);
    // A joint matrix measures movement since binding, so an unmoved piece gives the identity.
    EXPECT_EQ(bones->JointMatrices()[1], glm::mat4(1)) << "as bound";
    pieces[2]->transform().SetLocalPosition({4, 1, 0});
    // The piece rose by 1, so its corner goes from (4, 0, 0) to (4, 1, 0), still relative to the
    // root.
    glm::vec4 moved = bones->JointMatrices()[1] * glm::vec4(combine.org->positions[4], 1);
    EXPECT_LT(glm::distance(glm::vec3(moved), glm::vec3(4, 1, 0)), 1e-5f);
}

TEST_F(AuthoringToolsTest, RebindingABodyFindsItsBonesByName) {
    std::vector<engine::GameObject*> made;
    // Puts the bones beside the skin's holder, directly under the rig's root, and lists them in
    // the order given.
    auto rig = [&](engine::Transform* parent, std::vector<std::string> names) {
        auto& holder = engine::GameObject::Create("Skin", *parent);
        auto& bones = holder.AddComponent<SkinBones>();
        for (const std::string& name : names) {
            auto& bone = engine::GameObject::Create(name, *parent);
            bones.bones.emplace_back(&bone.transform());
            made.push_back(&bone);
        }
        return &bones;
    };
    SkinBones *source = nullptr, *target = nullptr;
    {
        engine::World::BuildScope scope;
        auto& a = engine::GameObject::Create("Old");
        auto& b = engine::GameObject::Create("New");
        source = rig(&a.transform(), {"hip", "knee"});
        target = rig(&b.transform(), {"knee", "foot", "hip"});
        engine::GameObject::Create("hip", b.transform()); // a second hip only the wider search sees
    }
    Updateskinned::UpdateSkinnedNow(*source, *target);
    // The target takes over the source's list and order, so "foot", which the source lacks, drops
    // out.
    ASSERT_EQ(target->bones.size(), 2u);
    EXPECT_EQ(target->bones[0]->gameObject().name, "hip");
    EXPECT_EQ(target->bones[1]->gameObject().name, "knee");
    // The bone has to come from the target's rig; a match by name alone would also accept the one
    // under "Old".
    EXPECT_EQ(target->bones[0]->Parent()->gameObject().name, "New");
    Updateskinned::UpdateSkinnedFixed(*source, *target);
    EXPECT_EQ(target->bones.size(), 3u) << "both hips under the new rig, then its knee";
}

TEST_F(AuthoringToolsTest, CombiningChildMeshesMergesThemInWorldSpace) {
    auto box = std::make_shared<engine::Mesh>();
    Quad(*box, {0, 0, 0}, {1, 1, 0});
    engine::GameObject* heap = nullptr;
    {
        engine::World::BuildScope scope;
        heap = &engine::GameObject::Create("Heap");
        for (float x : {3.0f, 7.0f}) {
            auto& prop = engine::GameObject::Create("Prop", heap->transform());
            prop.transform().SetPosition({x, 0, 2});
            prop.AddComponent<engine::MeshRenderer>().mesh = box;
        }
    }
    auto& combine = heap->AddComponent<CombineChildMesh>();
    combine.BuildMesh();
    // Two props with one panel each: 2 x 2 triangles and 2 x 4 corners.
    EXPECT_EQ(combine.trianges, 4);
    EXPECT_EQ(combine.vertices, 8);
    // Vertex 4 is the second prop's first corner, (0, 0, 0) moved by the prop's position.
    EXPECT_EQ(heap->GetComponent<engine::MeshRenderer>()->mesh->positions[4], glm::vec3(7, 0, 2));
    // The sources are switched off so they do not draw on top of the merged mesh, while the heap,
    // which now carries it, stays on.
    for (int i = 0; i < heap->transform().ChildCount(); ++i) {
        EXPECT_FALSE(heap->transform().Child(i).gameObject().ActiveSelf());
    }
    EXPECT_TRUE(heap->ActiveSelf());
}

// The rope hangs between its two ends, pinned exactly at both after every step, and sags between.
TEST_F(AuthoringToolsTest, ARopeHangsFromItsEnds) {
    TestRope* rope = nullptr;
    engine::GameObject *start = nullptr, *end = nullptr;
    {
        engine::World::BuildScope scope;
        start = &engine::GameObject::Create("Start");
        start->transform().SetPosition({0, 5, 0});
        end = &engine::GameObject::Create("End");
        end->transform().SetPosition({6, 5, 0});
        auto& object = engine::GameObject::Create("Rope");
        rope = &object.AddComponent<TestRope>();
        rope->StartPoint = engine::Ref<engine::Transform>(&start->transform());
        rope->EndPoint = engine::Ref<engine::Transform>(&end->transform());
    }
    for (int i = 0; i < 60; ++i) {
        Step(1);
        // Asserted, not just expected, because the middle segment is read by index below.
        ASSERT_EQ(rope->ropeSegments.size(), 35u);
        // Segments live in the xy plane only. The start is compared exactly on every frame; the
        // far end is checked after the loop, within 0.3.
        EXPECT_EQ(rope->ropeSegments.front().posNow, glm::vec2(0, 5));
    }
    EXPECT_LT(glm::distance(rope->ropeSegments.back().posNow, glm::vec2(6, 5)), 0.3f);
    // Segment 17 is the middle of 0 to 34; after two seconds it must hang over one unit below the
    // ends at y 5.
    EXPECT_LT(rope->ropeSegments[17].posNow.y, 4.0f) << "it sags";
}

TEST_F(AuthoringToolsTest, PausingZombiesFreezesThemOnceAndLetsThemGoOnce) {
    engine::GameObject* zombie = nullptr;
    PauseZombieAnim* pause = nullptr;
    {
        engine::World::BuildScope scope;
        zombie = &engine::GameObject::Create("Zombie");
        ZombieComponents::AddTo(*zombie);
        pause = &engine::GameObject::Create("Debug").AddComponent<PauseZombieAnim>();
    }
    Step(1);
    auto* animator = zombie->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The test never clears this switch, so the frames that follow also show that it acts only
    // once.
    pause->stopAllNow = true;
    Step(1);
    EXPECT_FALSE(animator->IsEnabled());
    pause->resume = true;
    Step(1);
    EXPECT_TRUE(animator->IsEnabled()) << "stopped once: the standing switch does not stop it again";
    // Disabled by hand, to show that the earlier resume does not switch it on again each frame.
    animator->SetEnabled(false);
    Step(1);
    EXPECT_FALSE(animator->IsEnabled()) << "resumed once";
}

// The checks fall after 91 and 181 frames, just past three and six seconds. A delay of 4 runs out
// between them, and a delay of 0 means the object is never removed.
TEST_F(AuthoringToolsTest, DestroyersRemoveTheirObjectsInTime) {
    struct Case {
        float delay;
        bool aliveAt3, aliveAt6;
    } cases[] = {{0, true, true}, {4, true, false}};
    for (const Case& c : cases) {
        engine::World::Reset();
        // The new world needs a clock from zero too, or the second case would start with over six
        // seconds on it.
        now = 0;
        engine::GameObject* object = nullptr;
        engine::GameObject* marker = nullptr;
        {
            engine::World::BuildScope scope;
            object = &engine::GameObject::Create("Smoke");
            object->AddComponent<SelfDestruct>().selfdestruct_in = c.delay;
            marker = &engine::GameObject::Create("EditorOnly");
            marker->AddComponent<AutoDestroy>();
        }
        Step(1);
        // The flag makes the lookup include inactive objects, so null here means removed and not
        // merely hidden.
        EXPECT_EQ(engine::World::Get().FindObject("EditorOnly", true), nullptr);
        Step(90);
        EXPECT_EQ(engine::World::Get().FindObject("Smoke", true) != nullptr, c.aliveAt3) << c.delay;
        Step(90);
        EXPECT_EQ(engine::World::Get().FindObject("Smoke", true) != nullptr, c.aliveAt6) << c.delay;
    }
}

} // namespace
