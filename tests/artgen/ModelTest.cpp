/*
 * Checks the generated zombies, props and first-person weapons against what the game relies on:
 * names, clips, event times, weights, sizes and reach. Some tests write a model to GLB bytes and
 * read them back through tinygltf, so the exporter is tested too. Others stay with the in-memory
 * Model, pose its Rig from a clip's keys and measure where joints and vertices end up. The weapon
 * tests share one table of expectations, walked weapon by weapon. In the weapon views the eye sits
 * at the origin and looks along +Z, in metres.
 */
#include "Model.hpp"
#include "FpWeapon.hpp"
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

// A failed load is reported but does not stop the test, because a function that returns a value
// cannot use ASSERT. The caller then goes on with whatever was parsed.
tinygltf::Model Load(const std::vector<uint8_t>& glb) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model m;
    std::string err, warn;
    EXPECT_TRUE(loader.LoadBinaryFromMemory(&m, &err, &warn, glb.data(), unsigned(glb.size()))) << err;
    return m;
}

// Copies an accessor out as a flat list of components: a VEC4 accessor with 10 elements gives 40
// values. T must match the stored component type, the data must lie tightly packed, since no
// stride is applied, and it must be in the first buffer.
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

// One clip a zombie must have. A clip can ask for one event at most, and the test also rejects
// events on clips that ask for none.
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
        // Maps node names to node indices, the numbers that animation channels point at. If two
        // nodes shared a name, the later one would win.
        for (size_t i = 0; i < m.nodes.size(); ++i)
            nodes[m.nodes[i].name] = int(i);
        for (const char* bone : kGameBones)
            EXPECT_TRUE(nodes.count(bone)) << bone;
        for (const ClipNeed& need : kClips) {
            auto anim = std::find_if(m.animations.begin(), m.animations.end(),
                                     [&](auto& a) { return a.name == need.clip; });
            // Fatal, since the iterator is dereferenced from here on.
            ASSERT_NE(anim, m.animations.end()) << need.clip;
            // The nodes this clip rotates. Translation channels do not count: a bone that only
            // moves would still be reported as unkeyed.
            std::set<int> rotated;
            for (const auto& ch : anim->channels)
                if (ch.target_path == "rotation")
                    rotated.insert(ch.target_node);
            // The bones were checked by name above. For a missing one, operator[] adds node 0, so
            // this may report it a second time.
            for (const char* bone : kGameBones)
                EXPECT_TRUE(rotated.count(nodes[bone])) << need.clip << " leaves " << bone << " unkeyed";
            bool hasEvents = anim->extras.IsObject() && anim->extras.Has("events");
            // Compares the exact number, so a duplicated event fails just like a missing one.
            EXPECT_EQ(hasEvents ? anim->extras.Get("events").ArrayLen() : 0u, need.event ? 1u : 0u)
                << need.clip;
            if (need.event && hasEvents) {
                const auto& events = anim->extras.Get("events");
                // The last key time of the first sampler stands for the clip's length, so that
                // sampler has to run to the clip's end.
                float length = Read<float>(m, anim->samplers[0].input).back();
                float time = float(events.Get(0).Get("time").GetNumberAsDouble());
                EXPECT_EQ(events.Get(0).Get("name").Get<std::string>(), need.event);
                // Strictly inside the clip: an event on the first or last key fails here, while
                // the weapon clips below may have one on the last key.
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
        // Joint indices in the vertices count into this list, not into the model's nodes. at(0)
        // throws if the model has no skin.
        size_t skins = 0, joints = m.skins.at(0).joints.size();
        for (const auto& mesh : m.meshes) {
            const auto& prim = mesh.primitives.at(0);
            // rfind with position 0 matches only at the start of the name, so this is a prefix
            // test.
            if (mesh.name.rfind("Skin_", 0) == 0) {
                ++skins;
                // Three indices make a triangle: 4500 indices are 1500 triangles.
                size_t triangles = m.accessors[size_t(prim.indices)].count / 3;
                EXPECT_GE(triangles, 1200u);
                EXPECT_LE(triangles, 2000u); // about 1,500: held region edges and the face cost a few more
            }
            // From here the checks cover every mesh of the body, not just those named as skins.
            // Each vertex has four weights and four joint indices, hence the step of 4.
            std::vector<float> w = Read<float>(m, prim.attributes.at("WEIGHTS_0"));
            std::vector<uint16_t> j = Read<uint16_t>(m, prim.attributes.at("JOINTS_0"));
            for (size_t v = 0; v < w.size(); v += 4) {
                // If the sum were not 1, the blended vertex would be pulled towards or away from
                // the origin as soon as the bones move.
                EXPECT_NEAR(w[v] + w[v + 1] + w[v + 2] + w[v + 3], 1.0f, 1e-4f);
                for (int k = 0; k < 4; ++k)
                    EXPECT_LT(j[v + size_t(k)], joints);
            }
        }
        // One mesh per listed skin, so a skin that was dropped or exported twice shows up here.
        EXPECT_EQ(skins, kind.skins.size());
    }
}

TEST(ZombieModels, SameBytesEveryTime) {
    // Two separate builds from the same description are compared byte for byte, which catches
    // unseeded randomness and uninitialised bytes. Index 1 needs at least two kinds.
    ZombieKind kind = ZombieKinds()[1];
    EXPECT_EQ(WriteGlb(BuildZombie(kind)), WriteGlb(BuildZombie(kind)));
}

// Replays the walk clip's keys through the skeleton and follows each ankle in the world: while it bears
// weight (at its lowest) it must stay put as the root travels, or the zombie skates.
TEST(ZombieWalk, PlantedFeetDoNotSlide) {
    for (const ZombieKind& kind : ZombieKinds()) {
        SCOPED_TRACE(kind.file);
        Model model = BuildZombie(kind);
        // Works on the built model rather than on GLB bytes, since the clip's tracks and the rig's
        // own maths are what is tested.
        Rig rig{model.joints};
        const Clip& walk =
            *std::find_if(model.clips.begin(), model.clips.end(), [](auto& c) { return c.name == "Walk"; });
        // The first track's key count serves for all: every track of the walk must have at least
        // as many keys, because values[f] is read unchecked.
        size_t frames = walk.tracks[0].times.size();
        std::vector<std::vector<glm::vec3>> ankles(2);
        for (size_t f = 0; f < frames; ++f) {
            // Starts again from the bind pose each frame, so joints without a track keep their
            // bind values and nothing carries over from the frame before.
            Pose pose = rig.BindPose();
            for (const Track& t : walk.tracks) {
                // Rotations are stored as x, y, z, w, while the glm::quat constructor takes w
                // first. Passing them straight through would give a different rotation.
                glm::vec4 v = t.values[f];
                if (t.translation)
                    pose.translation[size_t(t.joint)] = glm::vec3(v);
                else
                    pose.rotation[size_t(t.joint)] = glm::quat(v.w, v.x, v.y, v.z);
            }
            std::vector<glm::mat4> g = rig.Globals(pose);
            // Column 3 of a global matrix is the joint's position in the world.
            ankles[0].push_back(glm::vec3(g[size_t(rig.Find("Foot_L"))][3]));
            ankles[1].push_back(glm::vec3(g[size_t(rig.Find("Foot_R"))][3]));
        }
        // Guards the sliding check below: a clip that stands still would pass it, with both feet
        // planted and never moving.
        EXPECT_GT(ankles[0].back().z - ankles[0].front().z, 0.3f) << "the walk carries the body forward";
        for (const auto& track : ankles) {
            // The lowest height this ankle reaches. It is taken per foot, as an ankle stays above
            // the ground even when its sole is on it.
            float low =
                std::min_element(track.begin(), track.end(), [](auto a, auto b) { return a.y < b.y; })->y;
            int planted = 0;
            for (size_t f = 1; f < frames; ++f)
                if (track[f].y < low + 0.002f && track[f - 1].y < low + 0.002f) {
                    // A step counts as planted only when both of its frames lie within 2 mm of the
                    // lowest point: with a low of 0.080, heights of 0.081 and 0.0815 count, but
                    // 0.081 followed by 0.083 is the foot lifting.
                    ++planted;
                    // Only x and z are compared, 4 mm at most per frame. Height is already bounded
                    // by the condition above.
                    EXPECT_LT(
                        glm::length(glm::vec2(track[f].x - track[f - 1].x, track[f].z - track[f - 1].z)),
                        0.004f);
                }
            // Without a minimum, a foot that touches its low point for one frame would never be
            // tested for sliding. For 31 keys at least 10 planted steps are needed.
            EXPECT_GE(planted, int(frames) / 3) << "each foot bears weight for a good part of the cycle";
        }
    }
}

TEST(Props, ShadowTextureDecodesAsASoftDisc) {
    // Kept in a named variable because glb below is an iterator into its outputs.
    OutputGroup props = PropGroup();
    auto glb = std::find_if(props.outputs.begin(), props.outputs.end(),
                            [](auto& o) { return o.file == "zombie_shadow.glb"; });
    ASSERT_NE(glb, props.outputs.end());
    tinygltf::Model m = Load(glb->make());
    ASSERT_EQ(m.images.size(), 1u);
    const tinygltf::Image& img = m.images[0];
    // The alpha lookup below assumes four bytes per pixel, so this has to hold first.
    ASSERT_EQ(img.component, 4);
    // Alpha is the fourth byte of a pixel: in a picture 64 wide, pixel (2, 1) has it at (64 + 2) *
    // 4 + 3 = 267.
    auto alpha = [&](int x, int y) { return img.image[size_t((y * img.width + x) * 4 + 3)]; };
    EXPECT_GT(alpha(img.width / 2, img.height / 2), 240);
    EXPECT_EQ(alpha(0, 0), 0);
    // Compares two points above the centre. With a height of 64 they are rows 8 and 21, and the
    // one further out must be fainter, which a disc of even darkness would fail.
    EXPECT_LT(alpha(img.width / 2, img.height / 8), alpha(img.width / 2, img.height / 3));
}

} // namespace

namespace {

// Every first-person file starts with the arms' joints in this order, so one arms controller fits all.
const char* const kArmJoints[] = {"Armature", "Arm_R", "Forearm_R", "Hand_R", "Arm_L", "Forearm_L", "Hand_L"};
// Required of every weapon. Clips that only some of them have are listed as extraClips in the
// table.
const char* const kCommonClips[] = {"Armature_Idle", "Armature_Fire", "Armature_Reload", "Armature_HandUp",
                                    "Armature_HandDown_01"};

struct EventNeed {
    const char* clip;
    const char* event;
    float from, to; ///< Share of the clip's length within which the event must fall.
};

// What one weapon's file must contain. The definition is held as a function, so each test builds a
// fresh one when it reaches that row.
struct WeaponNeed {
    WeaponDef (*def)();
    std::vector<std::string> joints; ///< After the arms: the weapon's root, its parts, then Muzzle.
    std::vector<std::string> extraClips;
    std::vector<EventNeed> events;
    const char* leftOn;  ///< The joint the left hand holds, nullptr for a one-handed weapon.
    bool swings = false; ///< A melee blow sweeps through the middle of the view.
};

// The weapon code waits on these: a switch completes only on the hand events at the very end of raise and
// lower, the magazine refills on the reload's done event after it went in, a melee blow lands on its event
// within the swing and the combo steps at the swing's end.
const std::vector<EventNeed> kHandEvents = {{"Armature_HandUp", "EndHandUp", 0.95f, 1.0f},
                                            {"Armature_HandDown_01", "EndHandDown", 0.95f, 1.0f}};

// The table behind the weapon tests; a new weapon is covered once it has a row here. The joints
// must be in file order, as the list is compared element by element. The hand events are left out
// because they are added for every weapon. Windows in one clip may overlap, so they do not by
// themselves fix the order of two events.
std::vector<WeaponNeed> Weapons() {
    return {{PistolDef,
             {"Pistol", "Slide", "Magazine", "Muzzle"},
             {},
             {{"Armature_Reload", "OnMagoutEvent", 0.05f, 0.4f},
              {"Armature_Reload", "OnMagintEvent", 0.3f, 0.8f},
              {"Armature_Reload", "AnimEventReloadDone", 0.75f, 1.0f}},
             "Pistol"},
            {CrowbarDef,
             {"Crowbar", "Muzzle"},
             {"Armature_Fire_2"},
             {{"Armature_Fire", "Handle_Start_Fire_1", 0.25f, 0.6f},
              {"Armature_Fire", "Handle_Melee_1_End", 0.6f, 1.0f},
              {"Armature_Fire_2", "Handle_Start_Fire_1", 0.25f, 0.6f},
              {"Armature_Fire_2", "Handle_Melee_2_End", 0.6f, 1.0f},
              {"Armature_Reload", "AnimEventReloadDone", 0.5f, 1.0f}},
             nullptr,
             true},
            {RifleDef,
             {"Rifle", "Magazine", "Bolt", "Muzzle"},
             {},
             {{"Armature_Reload", "OnMagoutEvent", 0.05f, 0.4f},
              {"Armature_Reload", "OnMagintEvent", 0.3f, 0.8f},
              {"Armature_Reload", "AnimEventReloadDone", 0.75f, 1.0f}},
             "Rifle"},
            {ShotgunDef,
             {"Shotgun", "Pump", "Shell", "Muzzle"},
             {"Armature_Reload_Loop", "Armature_Reload_End"},
             {{"Armature_Fire", "OnReleaseEvent", 0.4f, 0.9f},
              {"Armature_Reload", "AnimEventReloadDone", 0.5f, 1.0f},
              {"Armature_Reload_Loop", "AnimEventReloadDone", 0.4f, 0.95f},
              {"Armature_Reload_End", "OnReleaseEvent", 0.3f, 0.9f}},
             "Pump"},
            {LauncherDef,
             {"Launcher", "Rocket", "Muzzle"},
             {},
             {{"Armature_Reload", "EnableRocketModel", 0.1f, 0.5f},
              {"Armature_Reload", "AnimEventReloadDone", 0.75f, 1.0f}},
             "Launcher"},
            {DualPistolsDef,
             {"Pistol", "Slide", "Magazine", "PistolLeft", "SlideLeft", "MagazineLeft", "Muzzle"},
             {"Armature_Fire_2"},
             {{"Armature_Idle", "Handle_BolterTheDualFire_Idle_Start", 0.0f, 0.1f},
              {"Armature_Fire", "Handle_BolterTheDualFire_RightHand_IsDone", 0.6f, 1.0f},
              {"Armature_Fire_2", "Handle_BolterTheDualFire_LeftHand_IsDone", 0.6f, 1.0f},
              {"Armature_Reload", "AnimEventReloadDone", 0.75f, 1.0f}},
             "PistolLeft"},
            {MinigunDef,
             {"Minigun", "Barrels", "Cover", "Muzzle"},
             {"Armature_SpinUp", "Armature_SpinDown"},
             {{"Armature_SpinUp", "OnBarrelsSpinUp", 0.0f, 0.1f},
              {"Armature_SpinDown", "OnBarrelsSpinDown", 0.0f, 0.1f},
              {"Armature_Reload", "OnCoverUpEvent", 0.05f, 0.4f},
              {"Armature_Reload", "OnAmmoBeltInEvent", 0.3f, 0.7f},
              {"Armature_Reload", "OnCoverDownEvent", 0.5f, 0.8f},
              {"Armature_Reload", "AnimEventReloadDone", 0.75f, 1.0f}},
             "Minigun"},
            {FlamethrowerDef,
             {"Flamethrower", "Tank", "Muzzle"},
             {},
             {{"Armature_Reload", "OnMagintEvent", 0.3f, 0.8f},
              {"Armature_Reload", "AnimEventReloadDone", 0.75f, 1.0f}},
             "Flamethrower"},
            {ChainsawDef,
             {"Chainsaw", "Chain", "Muzzle"},
             {},
             {{"Armature_Fire", "Handle_Start_Fire_1", 0.2f, 0.8f},
              {"Armature_Reload", "AnimEventReloadDone", 0.75f, 1.0f}},
             "Chainsaw",
             true},
            {LightningGunDef,
             {"ThunderGun", "Coil", "Cell", "Muzzle"},
             {},
             {{"Armature_Reload", "OnMagintEvent", 0.3f, 0.8f},
              {"Armature_Reload", "AnimEventReloadDone", 0.75f, 1.0f}},
             "ThunderGun"},
            {ChargeGunDef,
             {"ChargeGun", "Rails", "Capacitor", "Muzzle"},
             {"Armature_Recharge"},
             {{"Armature_Reload", "AnimEventReloadDone", 0.75f, 1.0f}},
             "ChargeGun"},
            {MultiLauncherDef,
             {"MultiLauncher", "Pack", "Muzzle"},
             {},
             {{"Armature_Fire", "SpawnRocket", 0.0f, 0.1f},
              {"Armature_Reload", "AnimEventReloadDone", 0.75f, 1.0f}},
             "MultiLauncher"},
            {GasCanDef,
             {"GasCan", "Muzzle"},
             {},
             {{"Armature_Fire", "SpawnProjectile", 0.1f, 0.4f},
              {"Armature_Fire", "EnableModel", 0.4f, 0.9f},
              {"Armature_Reload", "AnimEventReloadDone", 0.75f, 1.0f}},
             nullptr,
             true},
            {SawLauncherDef,
             {"SawLauncher", "Blade", "Muzzle"},
             {},
             {{"Armature_Reload", "OnMagintEvent", 0.3f, 0.8f},
              {"Armature_Reload", "AnimEventReloadDone", 0.75f, 1.0f}},
             "SawLauncher"},
            {FireworkLauncherDef,
             {"FireworkLauncher", "Battery", "Muzzle"},
             {},
             {{"Armature_Fire", "LaunchFirework", 0.0f, 0.1f},
              {"Armature_Reload", "AnimEventReloadDone", 0.75f, 1.0f}},
             "FireworkLauncher"},
            {ShurikensDef,
             {"Shurikens", "StarsRight", "StarsLeft", "Muzzle"},
             {"Armature_Fire_2"},
             {{"Armature_Fire", "Handle_ShootShuriken_1", 0.2f, 0.6f},
              {"Armature_Fire_2", "Handle_ShootShuriken_2", 0.2f, 0.6f},
              {"Armature_Reload", "AnimEventReloadDone", 0.75f, 1.0f}},
             "StarsLeft",
             true},
            {BladeDef,
             {"Blade", "Muzzle"},
             {},
             {{"Armature_Fire", "Handle_Start_Fire_1", 0.25f, 0.6f},
              {"Armature_Reload", "AnimEventReloadDone", 0.5f, 1.0f}},
             nullptr,
             true}};
}

// The name must be one of the model's clips, as the search result is dereferenced unchecked. The
// reference points into m and is valid only as long as m is.
const Clip& FindClip(const Model& m, const std::string& name) {
    return *std::find_if(m.clips.begin(), m.clips.end(), [&](const Clip& c) { return c.name == name; });
}

// World matrices of all joints at one key of a clip, starting from the bind pose for joints
// without a track.
std::vector<glm::mat4> GlobalsAt(const Rig& rig, const Clip& clip, size_t frame) {
    Pose pose = rig.BindPose();
    for (const Track& t : clip.tracks) {
        // A track with fewer keys holds its last value: frame 10 of a track with 2 keys reads key
        // 1. Each track needs at least one key.
        glm::vec4 v = t.values[std::min(frame, t.values.size() - 1)];
        if (t.translation)
            pose.translation[size_t(t.joint)] = glm::vec3(v);
        else
            pose.rotation[size_t(t.joint)] = glm::quat(v.w, v.x, v.y, v.z);
    }
    return rig.Globals(pose);
}

TEST(FirstPersonWeapons, FilesCarryTheArmsJointsTheWeaponsPartsAndEveryClipWithItsEvents) {
    for (const WeaponNeed& need : Weapons()) {
        WeaponDef def = need.def();
        SCOPED_TRACE(def.file);
        tinygltf::Model m = Load(WriteGlb(BuildFpArms(def)));
        // Node indices in the skin's own order, which is the order that vertex joint indices refer
        // to.
        const auto& joints = m.skins.at(0).joints;
        std::vector<std::string> names;
        for (int j : joints)
            names.push_back(m.nodes[size_t(j)].name);
        std::vector<std::string> expected(std::begin(kArmJoints), std::end(kArmJoints));
        expected.insert(expected.end(), need.joints.begin(), need.joints.end());
        // Compares order as well as content, so an extra, missing or swapped joint fails.
        EXPECT_EQ(names, expected);
        std::vector<std::string> clips(std::begin(kCommonClips), std::end(kCommonClips));
        clips.insert(clips.end(), need.extraClips.begin(), need.extraClips.end());
        for (const std::string& clip : clips) {
            auto anim = std::find_if(m.animations.begin(), m.animations.end(),
                                     [&](auto& a) { return a.name == clip; });
            ASSERT_NE(anim, m.animations.end()) << clip;
            std::set<int> rotated;
            for (const auto& ch : anim->channels)
                if (ch.target_path == "rotation")
                    rotated.insert(ch.target_node);
            // The sets must be equal, so a joint without rotation keys fails, and so does a key on
            // a node outside the skin.
            EXPECT_EQ(rotated, std::set<int>(joints.begin(), joints.end())) << clip << " keys every joint";
            float length = Read<float>(m, anim->samplers[0].input).back();
            // A clip without events is fine at this point. Those that must have some are looked up
            // by name further down.
            if (!anim->extras.IsObject())
                continue;
            const auto& events = anim->extras.Get("events");
            for (size_t i = 0; i < events.ArrayLen(); ++i) {
                float time = float(events.Get(int(i)).Get("time").GetNumberAsDouble());
                EXPECT_GT(time, 0.0f) << clip;
                // The very end is allowed here, because the windows for several events reach up to
                // 1.0.
                EXPECT_LE(time, length) << clip;
            }
        }
        // Every weapon has to raise and lower, so the shared hand events go in front of its own.
        std::vector<EventNeed> wanted = kHandEvents;
        wanted.insert(wanted.end(), need.events.begin(), need.events.end());
        for (const EventNeed& e : wanted) {
            SCOPED_TRACE(std::string(e.clip) + " " + e.event);
            auto anim = std::find_if(m.animations.begin(), m.animations.end(),
                                     [&](auto& a) { return a.name == e.clip; });
            ASSERT_NE(anim, m.animations.end());
            // Fatal, because the code below reads the event list without checking again.
            ASSERT_TRUE(anim->extras.IsObject() && anim->extras.Has("events"));
            float length = Read<float>(m, anim->samplers[0].input).back();
            const auto& events = anim->extras.Get("events");
            int found = 0;
            for (size_t i = 0; i < events.ArrayLen(); ++i)
                if (events.Get(int(i)).Get("name").Get<std::string>() == e.event) {
                    ++found;
                    // Time as a share of the clip: 1.9 s in a 2 s clip is 0.95, just inside the
                    // window for the hand events.
                    float share = float(events.Get(int(i)).Get("time").GetNumberAsDouble()) / length;
                    EXPECT_GE(share, e.from);
                    EXPECT_LE(share, e.to);
                }
            // Must be exactly one: a second event of the same name would make the game act twice
            // in one play of the clip.
            EXPECT_EQ(found, 1);
        }
    }
}

// Skins every vertex through the idle and shot clips: nothing may sit on the crosshair (but a swing), nothing
// may reach
// far out of the hands, and the left hand must keep its hold (a grip beyond the arm's reach would leave
// it floating beside the weapon).
TEST(FirstPersonWeapons, WeaponsStayClearOfTheCrosshairAndInBothHands) {
    for (const WeaponNeed& need : Weapons()) {
        WeaponDef def = need.def();
        SCOPED_TRACE(def.file);
        Model model = BuildFpArms(def);
        Rig rig{model.joints};
        // held stays -1 for a weapon the left hand does not hold, which skips the grip check
        // below.
        int hand = rig.Find("Hand_L"), held = need.leftOn ? rig.Find(need.leftOn) : -1;
        // Where the left hand sits relative to the held joint in the bind pose. This offset is the
        // hold that must last through the clips.
        glm::vec3 rest = rig.BindPosition(hand) - (held >= 0 ? rig.BindPosition(held) : glm::vec3(0.0f));
        for (const char* name : {"Armature_Idle", "Armature_Fire"}) {
            const Clip& clip = FindClip(model, name);
            // Every third key is enough to follow the motion and keeps the vertex loop affordable.
            for (size_t f = 0; f < clip.tracks[0].times.size(); f += 3) {
                std::vector<glm::mat4> g = GlobalsAt(rig, clip, f);
                for (const MeshNode& node : model.meshes)
                    for (const Vertex& v : node.mesh.vertices) {
                        // Follows only the first joint of each vertex, not the full blend of four.
                        size_t j = v.joints[0];
                        // Subtracting the joint's bind position gives the vertex relative to that
                        // joint, and the global matrix then puts it where the clip has it. This
                        // works because the bind pose is treated as having no rotation.
                        glm::vec3 p =
                            glm::vec3(g[j] * glm::vec4(v.position - rig.BindPosition(int(j)), 1.0f));
                        ASSERT_LT(glm::length(p), 1.2f) << name << " frame " << f;
                        // Points beside or behind the eye cannot cover the crosshair, and dividing
                        // by a tiny z would be meaningless. A swinging weapon is excused during
                        // its blow only, so its idle is still checked.
                        if (p.z > 0.05f && !(need.swings && clip.name == "Armature_Fire")) {
                            // Distance from the view axis over depth is the tangent of the angle
                            // off centre. tan(4 degrees) is about 0.07, so a point 0.5 m away must
                            // be at least 3.5 cm off the axis.
                            ASSERT_GT(glm::length(glm::vec2(p)) / p.z, std::tan(glm::radians(4.0f)))
                                << node.name << " covers the crosshair in " << name << " frame " << f;
                        }
                    }
                if (held < 0)
                    continue;
                // The hand's position seen from the held joint. Moving and turning the weapon and
                // hand together leaves it unchanged, so a difference from rest means the grip
                // slipped.
                glm::vec3 local = glm::vec3(glm::inverse(g[size_t(held)]) * g[size_t(hand)][3]);
                EXPECT_LT(glm::length(local - rest), 0.005f) << name << " frame " << f;
            }
        }
    }
}

// Where the weapon at rest shows on a 16:9 view where it must not: under one of the battle's buttons or in
// the crosshair's clear space (the arms may pass under the buttons: they come in from the corner); empty
// when it reads whole, "out of view" when none of it shows.
std::string RestIntrusion(const WeaponDef& def) {
    std::vector<ScreenBox> boxes(std::begin(kHudBoxes), std::end(kHudBoxes));
    boxes.push_back(kCrosshairBox);
    // Half the view's height and width at a depth of 1, the same units as u and w below.
    const float top = std::tan(glm::radians(kWeaponFieldOfView * 0.5f)), side = top * 16.0f / 9.0f;
    Model model = BuildFpArms(def);
    Rig rig{model.joints};
    const Clip& idle = FindClip(model, "Armature_Idle");
    // The breath's extremes: a quarter of the loop apart.
    for (size_t f = 0; f < idle.tracks[0].times.size(); f += idle.tracks[0].times.size() / 4) {
        std::vector<glm::mat4> g = GlobalsAt(rig, idle, f);
        int shown = 0;
        for (const MeshNode& node : model.meshes) {
            if (node.name == "Arms")
                continue;
            // Keeps the order of the mesh's vertices, so the triangle indices below can address it
            // directly.
            std::vector<glm::vec3> at;
            for (const Vertex& v : node.mesh.vertices) {
                size_t j = v.joints[0];
                at.push_back(glm::vec3(g[j] * glm::vec4(v.position - rig.BindPosition(int(j)), 1.0f)));
            }
            // Along every edge, so a face that runs from the view's edge under a button is caught too.
            const std::vector<uint32_t>& index = node.mesh.indices;
            for (size_t t = 0; t + 2 < index.size(); t += 3)
                for (size_t e = 0; e < 3; ++e)
                    for (float k = 0.0f; k < 1.0f; k += 0.25f) {
                        // Samples each edge at 0, 0.25, 0.5 and 0.75 of its length. The end point
                        // is left out because the next edge starts there, which makes 12 samples
                        // per triangle.
                        glm::vec3 p = glm::mix(at[index[t + e]], at[index[t + (e + 1) % 3]], k);
                        // x is negated because, looking along +Z with Y up, +X lies to the left,
                        // and u should grow to the right.
                        float u = -p.x / p.z, w = p.y / p.z;
                        // Also throws out the samples whose division above was by zero or a
                        // negative depth, so u and w are used only for points in front of the eye.
                        if (p.z < 0.01f || std::fabs(u) > side || std::fabs(w) > top)
                            continue;
                        ++shown;
                        // Stops at the first intrusion and returns the mesh and screen position,
                        // which the test then prints.
                        for (const ScreenBox& box : boxes)
                            if (box.Holds(u, w))
                                return node.name + " at (" + std::to_string(u) + ", " + std::to_string(w) +
                                       ")";
                    }
        }
        // Checked for each sampled key, so a weapon that drifts out of view during the breath is
        // reported too.
        if (shown == 0)
            return "out of view";
    }
    return "";
}

TEST(FirstPersonWeapons, WeaponsAtRestKeepClearOfTheButtonsAndTheCrosshair) {
    for (const WeaponNeed& need : Weapons()) {
        WeaponDef def = need.def();
        // Compares with the empty string instead of testing a flag, so a failure shows what
        // intrudes and where.
        EXPECT_EQ(RestIntrusion(def), "") << def.file;
    }
}

// The joint a vertex follows most: for an arms vertex, the hand (or other bone) it belongs to.
int StrongestJoint(const Vertex& v) {
    // Returns the joint index, not the weight slot. The comparison is strict, so a tie keeps the
    // earlier slot: weights 0.4, 0.4, 0.2, 0 give the joint in slot 0.
    int most = 0;
    for (int k = 1; k < 4; ++k)
        most = v.weights[k] > v.weights[most] ? k : most;
    return v.joints[most];
}

// Share of a glove's surface that shows at rest on a 16:9 view, outside the battle's buttons: the arms'
// vertices that follow the hand joint `hand` most, skinned with all their weights at the start of the idle.
float GloveShown(const WeaponDef& def, const char* hand) {
    const float top = std::tan(glm::radians(kWeaponFieldOfView * 0.5f)), side = top * 16.0f / 9.0f;
    Model model = BuildFpArms(def);
    Rig rig{model.joints};
    int joint = rig.Find(hand);
    // The first key of the idle is taken as the rest pose.
    std::vector<glm::mat4> g = GlobalsAt(rig, FindClip(model, "Armature_Idle"), 0);
    int glove = 0, shown = 0;
    for (const MeshNode& node : model.meshes) {
        if (node.name != "Arms")
            continue;
        for (const Vertex& v : node.mesh.vertices) {
            if (StrongestJoint(v) != joint)
                continue;
            ++glove;
            // Blends all four joints here, unlike the weapon checks above: near the wrist a glove
            // vertex follows the forearm too, and a single joint would misplace it.
            glm::vec3 p(0.0f);
            for (int k = 0; k < 4; ++k) {
                int j = v.joints[k];
                p += v.weights[k] *
                     glm::vec3(g[size_t(j)] * glm::vec4(v.position - rig.BindPosition(j), 1.0f));
            }
            // The depth may be zero or negative at this point. inView tests it, so such a vertex
            // is never counted as shown.
            float u = -p.x / p.z, w = p.y / p.z;
            bool inView = p.z > 0.01f && std::fabs(u) < side && std::fabs(w) < top;
            bool covered = std::any_of(std::begin(kHudBoxes), std::end(kHudBoxes),
                                       [&](const ScreenBox& box) { return box.Holds(u, w); });
            shown += inView && !covered ? 1 : 0;
        }
    }
    // Counts vertices, not area: 300 of 500 shown gives 0.6. Without any glove vertex the share is
    // 0, so the test fails rather than dividing by zero.
    return glove > 0 ? float(shown) / float(glove) : 0.0f;
}

// A weapon with no hand on it reads as floating: at rest a glove that holds it shows (the right one on the
// grip, or, when the weapon's body hides that from the eye above it, the left one on the weapon).
TEST(FirstPersonWeapons, AGloveThatHoldsTheWeaponShowsAtRest) {
    for (const WeaponNeed& need : Weapons()) {
        WeaponDef def = need.def();
        // A left hand that is free at rest holds nothing, so it must not make up for a hidden
        // right one.
        float left = def.leftFreeAtRest ? 0.0f : GloveShown(def, "Hand_L");
        // One glove is enough, hence the larger of the two shares.
        EXPECT_GT(std::max(GloveShown(def, "Hand_R"), left), 0.4f) << def.file;
    }
}

// A part that turns by itself (a saw blade, spinning barrels, a hinged cover) would wheel through a hand
// closed on it: at rest no glove comes within half a centimetre of one. Parts the left hand carries turn
// with it and are left out.
TEST(FirstPersonWeapons, NoGloveClosesOnAPartThatTurns) {
    for (const WeaponNeed& need : Weapons()) {
        WeaponDef def = need.def();
        SCOPED_TRACE(def.file);
        Model model = BuildFpArms(def);
        Rig rig{model.joints};
        // Joints of parts that turn in at least one clip, not only in the idle, since a grip has
        // to stay clear whenever the part starts moving.
        std::set<int> turning;
        for (size_t i = 0; i < def.parts.size(); ++i) {
            int joint = rig.Find(def.parts[i].name);
            // A part turns if one of its rotation keys differs from the first. The small tolerance
            // keeps rounding noise in constant tracks from counting.
            for (const Clip& clip : model.clips)
                for (const Track& t : clip.tracks)
                    if (t.joint == joint && !t.translation && !def.parts[i].onLeftHand &&
                        std::any_of(t.values.begin(), t.values.end(),
                                    [&](glm::vec4 q) { return glm::length(q - t.values[0]) > 1e-3f; }))
                        turning.insert(joint);
        }
        // The arms form one mesh, so the gloves are picked out of it by the joint each vertex
        // follows most.
        std::set<int> hands = {rig.Find("Hand_R"), rig.Find("Hand_L")};
        for (const MeshNode& arms : model.meshes) {
            if (arms.name != "Arms")
                continue;
            for (const Vertex& g : arms.mesh.vertices) {
                if (!hands.count(StrongestJoint(g)))
                    continue;
                for (const MeshNode& node : model.meshes)
                    for (const Vertex& v : node.mesh.vertices) {
                        if (node.name == "Arms" || !turning.count(v.joints[0]))
                            continue;
                        // Measured between the positions stored in the model, with no clip
                        // applied. It compares vertices only, so it relies on the meshes being
                        // fine enough around the grip.
                        ASSERT_GT(glm::length(v.position - g.position), 0.005f)
                            << model.joints[v.joints[0]].name << " turns through a glove";
                    }
            }
        }
    }
}

// The pistol's magazine slides along its raked grip, so at home its base plate closes the grip's bottom: a
// grip raked the other way leaves the plate hanging out behind it, as the shop's turning view shows.
TEST(FirstPersonWeapons, ThePistolsMagazineSitsInItsGrip) {
    WeaponShapes shapes;
    PistolShapes(shapes);
    // The shapes are expected to hold the pistol as their first mesh, with the magazine's vertices
    // told apart by joint.
    const Mesh& mesh = shapes.meshes.begin()->second;
    const int magazine = 2; // joint of the second part, after the slide
    // Height of the lowest vertex, either of the magazine or, with false, of everything else, the
    // slide included.
    auto lowest = [&](bool ofMagazine) {
        float y = 1.0f;
        for (const Vertex& v : mesh.vertices)
            if ((v.joints[0] == magazine) == ofMagazine)
                y = std::min(y, v.position.y);
        return y;
    };
    // The front and back of the bottom few millimetres, of the grip or of the magazine.
    auto bottom = [&](bool ofMagazine, float floor) {
        // Starts reversed, smallest at 1 and largest at -1, so the first matching vertex replaces
        // both. There is always one, because floor is the lowest height of the same set of
        // vertices.
        glm::vec2 z(1.0f, -1.0f);
        for (const Vertex& v : mesh.vertices)
            if ((v.joints[0] == magazine) == ofMagazine && v.position.y < floor + 0.006f)
                z = {std::min(z.x, v.position.z), std::max(z.y, v.position.z)};
        return z;
    };
    float grip = lowest(false), plate = lowest(true);
    // The plate must end level with the grip, within 8 mm. This comes before the front and back
    // comparison, which looks at the bottom 6 mm of each.
    EXPECT_NEAR(plate, grip, 0.008f);
    glm::vec2 gripEnds = bottom(false, grip), plateEnds = bottom(true, plate);
    // x holds the front-to-back minimum and y the maximum. Checking both ends catches a plate that
    // is shifted as well as one of the wrong length.
    EXPECT_NEAR(plateEnds.x, gripEnds.x, 0.008f);
    EXPECT_NEAR(plateEnds.y, gripEnds.y, 0.008f);
}

TEST(FirstPersonWeapons, SkinsAreFullyWeightedAndTheSameBytesEveryTime) {
    WeaponDef def = ShotgunDef();
    std::vector<uint8_t> glb = WriteGlb(BuildFpArms(def));
    // Builds from the same definition again instead of writing the same model twice, so the
    // builder must be repeatable as well as the writer.
    EXPECT_EQ(glb, WriteGlb(BuildFpArms(def)));
    tinygltf::Model m = Load(glb);
    size_t joints = m.skins.at(0).joints.size();
    for (const auto& mesh : m.meshes) {
        const auto& prim = mesh.primitives.at(0);
        std::vector<float> w = Read<float>(m, prim.attributes.at("WEIGHTS_0"));
        std::vector<uint16_t> j = Read<uint16_t>(m, prim.attributes.at("JOINTS_0"));
        for (size_t v = 0; v < w.size(); v += 4) {
            // Fatal, unlike in the zombie test: the first bad vertex ends the test instead of
            // filling the log with thousands of lines.
            ASSERT_NEAR(w[v] + w[v + 1] + w[v + 2] + w[v + 3], 1.0f, 1e-4f) << mesh.name;
            for (int k = 0; k < 4; ++k)
                ASSERT_LT(j[v + size_t(k)], joints);
        }
    }
}

// The weapons alone are what pickups show and the shop's pictures are rendered from: unskinned, the grip at
// the origin, about the size of the real thing.
TEST(FirstPersonWeapons, WeaponsAloneSitOnTheirGrip) {
    OutputGroup arms = ArmsGroup();
    for (const char* file : {"pistol.glb",        "crowbar.glb",         "rifle.glb",
                             "shotgun.glb",       "rocket_launcher.glb", "rocket.glb",
                             "dual_pistols.glb",  "minigun.glb",         "flamethrower.glb",
                             "chainsaw.glb",      "saw_blade.glb",       "firework.glb",
                             "lightning_gun.glb", "charge_gun.glb",      "multiple_launcher.glb",
                             "gas_can.glb",       "saw_launcher.glb",    "firework_launcher.glb",
                             "shurikens.glb",     "divine_blade.glb",    "shuriken.glb",
                             "gas_can_thrown.glb"}) {
        // Names the file in every failure below, as the loop runs through weapons, ammunition and
        // thrown objects alike.
        SCOPED_TRACE(file);
        auto out =
            std::find_if(arms.outputs.begin(), arms.outputs.end(), [&](auto& o) { return o.file == file; });
        ASSERT_NE(out, arms.outputs.end());
        tinygltf::Model m = Load(out->make());
        // A skin would tie the mesh to the arms' joints, which are not there when the weapon is
        // shown alone.
        EXPECT_TRUE(m.skins.empty());
        // Starts inside out, so the first vertex sets both corners. A file without vertices would
        // keep these values and fail the checks below.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& mesh : m.meshes) {
            std::vector<float> p = Read<float>(m, mesh.primitives.at(0).attributes.at("POSITION"));
            // Three floats per vertex. These are the raw mesh positions, without node transforms,
            // so an offset placed on a node would not be seen here.
            for (size_t i = 0; i < p.size(); i += 3) {
                lo = glm::min(lo, glm::vec3(p[i], p[i + 1], p[i + 2]));
                hi = glm::max(hi, glm::vec3(p[i], p[i + 1], p[i + 2]));
            }
        }
        // The origin must lie strictly inside the box on all three axes. A mesh that starts at the
        // origin on one axis fails, because its lower bound there is 0.
        EXPECT_TRUE(glm::all(glm::lessThan(lo, glm::vec3(0.0f))) &&
                    glm::all(glm::greaterThan(hi, glm::vec3(0.0f))));
        // The longest side decides: a box of 0.04 by 0.15 by 0.2 m has size 0.2 and passes. The
        // limits catch a model built in the wrong unit, which would be off by a factor of 100 or
        // more.
        float size = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
        EXPECT_GT(size, 0.15f);
        EXPECT_LT(size, 1.3f);
    }
}

} // namespace
