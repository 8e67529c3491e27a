#include "Model.hpp"
#include "Glb.hpp"
#include "Outputs.hpp"
#include "Rig.hpp"
#include "Zombie.hpp"
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <set>
#include <tiny_gltf.h>

namespace {

using namespace artgen;

tinygltf::Model Load(const std::vector<uint8_t>& glb) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model m;
    std::string err, warn;
    EXPECT_TRUE(loader.LoadBinaryFromMemory(&m, &err, &warn, glb.data(), unsigned(glb.size()))) << err;
    return m;
}

template <typename T>
std::vector<T> Read(const tinygltf::Model& m, int index) {
    const auto& acc = m.accessors[size_t(index)];
    const auto& view = m.bufferViews[size_t(acc.bufferView)];
    const auto* p = reinterpret_cast<const T*>(m.buffers[0].data.data() + view.byteOffset + acc.byteOffset);
    return std::vector<T>(p, p + acc.count * size_t(tinygltf::GetNumComponentsInType(uint32_t(acc.type))));
}

// The bones the game finds by name: hit boxes, rag-doll bodies, the health-bar anchor and the bot's aim.
const char* const kGameBones[] = {"Hips",       "Spine_02",   "Head",      "Shoulder_L",
                                  "Elbow_L",    "Shoulder_R", "Elbow_R",   "UpperLeg_L",
                                  "LowerLeg_L", "UpperLeg_R", "LowerLeg_R"};

struct ClipNeed {
    const char* clip;
    const char* event; ///< nullptr when the clip raises none.
};
const ClipNeed kClips[] = {{"SpawnAwake", nullptr}, {"SpawnNormal", nullptr},  {"Idle", nullptr},
                           {"Walk", nullptr},       {"Attack", "CauseDamage"}, {"Behit", nullptr},
                           {"Jump", "JumpStart"},   {"Dead_0", nullptr},       {"Dead_1", nullptr}};

TEST(ZombieModels, EveryBodyLoadsWithTheBonesClipsAndEventsTheGameExpects) {
    for (const ZombieKind& kind : ZombieKinds()) {
        SCOPED_TRACE(kind.file);
        tinygltf::Model m = Load(WriteGlb(BuildZombie(kind)));
        std::map<std::string, int> nodes;
        for (size_t i = 0; i < m.nodes.size(); ++i)
            nodes[m.nodes[i].name] = int(i);
        for (const char* bone : kGameBones)
            EXPECT_TRUE(nodes.count(bone)) << bone;
        for (const ClipNeed& need : kClips) {
            auto anim = std::find_if(m.animations.begin(), m.animations.end(),
                                     [&](auto& a) { return a.name == need.clip; });
            ASSERT_NE(anim, m.animations.end()) << need.clip;
            std::set<int> rotated;
            for (const auto& ch : anim->channels)
                if (ch.target_path == "rotation")
                    rotated.insert(ch.target_node);
            for (const char* bone : kGameBones)
                EXPECT_TRUE(rotated.count(nodes[bone])) << need.clip << " leaves " << bone << " unkeyed";
            bool hasEvents = anim->extras.IsObject() && anim->extras.Has("events");
            EXPECT_EQ(hasEvents ? anim->extras.Get("events").ArrayLen() : 0u, need.event ? 1u : 0u)
                << need.clip;
            if (need.event && hasEvents) {
                const auto& events = anim->extras.Get("events");
                float length = Read<float>(m, anim->samplers[0].input).back();
                float time = float(events.Get(0).Get("time").GetNumberAsDouble());
                EXPECT_EQ(events.Get(0).Get("name").Get<std::string>(), need.event);
                EXPECT_GT(time, 0.0f);
                EXPECT_LT(time, length);
            }
        }
    }
}

TEST(ZombieModels, SkinsAreLowPolyAndFullyWeighted) {
    for (const ZombieKind& kind : ZombieKinds()) {
        SCOPED_TRACE(kind.file);
        tinygltf::Model m = Load(WriteGlb(BuildZombie(kind)));
        size_t skins = 0, joints = m.skins.at(0).joints.size();
        for (const auto& mesh : m.meshes) {
            const auto& prim = mesh.primitives.at(0);
            if (mesh.name.rfind("Skin_", 0) == 0) {
                ++skins;
                size_t triangles = m.accessors[size_t(prim.indices)].count / 3;
                EXPECT_GE(triangles, 1200u);
                EXPECT_LE(triangles, 2000u); // about 1,500: held region edges and the face cost a few more
            }
            std::vector<float> w = Read<float>(m, prim.attributes.at("WEIGHTS_0"));
            std::vector<uint16_t> j = Read<uint16_t>(m, prim.attributes.at("JOINTS_0"));
            for (size_t v = 0; v < w.size(); v += 4) {
                EXPECT_NEAR(w[v] + w[v + 1] + w[v + 2] + w[v + 3], 1.0f, 1e-4f);
                for (int k = 0; k < 4; ++k)
                    EXPECT_LT(j[v + size_t(k)], joints);
            }
        }
        EXPECT_EQ(skins, kind.skins.size());
    }
}

TEST(ZombieModels, SameBytesEveryTime) {
    ZombieKind kind = ZombieKinds()[1];
    EXPECT_EQ(WriteGlb(BuildZombie(kind)), WriteGlb(BuildZombie(kind)));
}

// Replays the walk clip's keys through the skeleton and follows each ankle in the world: while it bears
// weight (at its lowest) it must stay put as the root travels, or the zombie skates.
TEST(ZombieWalk, PlantedFeetDoNotSlide) {
    for (const ZombieKind& kind : ZombieKinds()) {
        SCOPED_TRACE(kind.file);
        Model model = BuildZombie(kind);
        Rig rig{model.joints};
        const Clip& walk =
            *std::find_if(model.clips.begin(), model.clips.end(), [](auto& c) { return c.name == "Walk"; });
        size_t frames = walk.tracks[0].times.size();
        std::vector<std::vector<glm::vec3>> ankles(2);
        for (size_t f = 0; f < frames; ++f) {
            Pose pose = rig.BindPose();
            for (const Track& t : walk.tracks) {
                glm::vec4 v = t.values[f];
                if (t.translation)
                    pose.translation[size_t(t.joint)] = glm::vec3(v);
                else
                    pose.rotation[size_t(t.joint)] = glm::quat(v.w, v.x, v.y, v.z);
            }
            std::vector<glm::mat4> g = rig.Globals(pose);
            ankles[0].push_back(glm::vec3(g[size_t(rig.Find("Foot_L"))][3]));
            ankles[1].push_back(glm::vec3(g[size_t(rig.Find("Foot_R"))][3]));
        }
        EXPECT_GT(ankles[0].back().z - ankles[0].front().z, 0.3f) << "the walk carries the body forward";
        for (const auto& track : ankles) {
            float low =
                std::min_element(track.begin(), track.end(), [](auto a, auto b) { return a.y < b.y; })->y;
            int planted = 0;
            for (size_t f = 1; f < frames; ++f)
                if (track[f].y < low + 0.002f && track[f - 1].y < low + 0.002f) {
                    ++planted;
                    EXPECT_LT(
                        glm::length(glm::vec2(track[f].x - track[f - 1].x, track[f].z - track[f - 1].z)),
                        0.004f);
                }
            EXPECT_GE(planted, int(frames) / 3) << "each foot bears weight for a good part of the cycle";
        }
    }
}

TEST(Props, ShadowTextureDecodesAsASoftDisc) {
    OutputGroup props = PropGroup();
    auto glb = std::find_if(props.outputs.begin(), props.outputs.end(),
                            [](auto& o) { return o.file == "zombie_shadow.glb"; });
    ASSERT_NE(glb, props.outputs.end());
    tinygltf::Model m = Load(glb->make());
    ASSERT_EQ(m.images.size(), 1u);
    const tinygltf::Image& img = m.images[0];
    ASSERT_EQ(img.component, 4);
    auto alpha = [&](int x, int y) { return img.image[size_t((y * img.width + x) * 4 + 3)]; };
    EXPECT_GT(alpha(img.width / 2, img.height / 2), 240);
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_LT(alpha(img.width / 2, img.height / 8), alpha(img.width / 2, img.height / 3));
}

} // namespace

namespace {

// The arms' clips tell the weapon when a motion is over: hand-up and hand-down at their very end, the
// reload's refill near its end, after the magazine went in.
TEST(FirstPersonArms, ClipsRaiseTheHandEventsWhereTheWeaponExpectsThem) {
    struct Need {
        const char* clip;
        const char* event;
        float from, to; ///< Share of the clip's length within which the event must fall.
    };
    const Need needs[] = {{"Armature_HandUp", "EndHandUp", 0.95f, 1.0f},
                          {"Armature_HandDown_01", "EndHandDown", 0.95f, 1.0f},
                          {"Armature_Reload", "OnMagintEvent", 0.3f, 0.8f},
                          {"Armature_Reload", "AnimEventReloadDone", 0.75f, 1.0f}};
    OutputGroup arms = ArmsGroup();
    auto glb = std::find_if(arms.outputs.begin(), arms.outputs.end(),
                            [](auto& o) { return o.file == "fp_arms_pistol.glb"; });
    ASSERT_NE(glb, arms.outputs.end());
    tinygltf::Model m = Load(glb->make());
    for (const char* clip : {"Armature_Idle", "Armature_Fire"})
        EXPECT_TRUE(
            std::any_of(m.animations.begin(), m.animations.end(), [&](auto& a) { return a.name == clip; }));
    for (const Need& need : needs) {
        SCOPED_TRACE(std::string(need.clip) + " " + need.event);
        auto anim = std::find_if(m.animations.begin(), m.animations.end(),
                                 [&](auto& a) { return a.name == need.clip; });
        ASSERT_NE(anim, m.animations.end());
        float length = Read<float>(m, anim->samplers[0].input).back();
        ASSERT_TRUE(anim->extras.IsObject() && anim->extras.Has("events"));
        const auto& events = anim->extras.Get("events");
        bool found = false;
        for (size_t i = 0; i < events.ArrayLen(); ++i)
            if (events.Get(int(i)).Get("name").Get<std::string>() == need.event) {
                found = true;
                float share = float(events.Get(int(i)).Get("time").GetNumberAsDouble()) / length;
                EXPECT_GE(share, need.from);
                EXPECT_LE(share, need.to);
            }
        EXPECT_TRUE(found);
    }
}

} // namespace
