#include "Boxes.hpp"
#include "Field.hpp"
#include "Glb.hpp"
#include "Mesher.hpp"
#include "Noise.hpp"
#include "Outputs.hpp"
#include "Rig.hpp"
#include <cmath>
#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

namespace artgen {
namespace {

// First-person rig: the origin is the eye, the view looks along +Z, the player's right is −X.
enum ArmJoint { Armature, ArmR, ForearmR, HandR, ArmL, ForearmL, HandL, Pistol, Slide, Magazine };

const glm::vec3 kShoulderR{-0.2f, -0.3f, -0.2f}, kElbowR{-0.21f, -0.33f, 0.12f},
    kWristR{-0.123f, -0.197f, 0.342f};
const glm::vec3 kShoulderL{0.2f, -0.3f, -0.2f}, kElbowL{0.12f, -0.35f, 0.14f},
    kWristL{-0.055f, -0.21f, 0.36f};
/// Where the web of the right hand meets the grip: below and right of the crosshair, so the weapon
/// never hides it.
const glm::vec3 kGrip{-0.12f, -0.14f, 0.42f};
const glm::vec3 kGripDown = glm::normalize(glm::vec3(0.0f, -1.0f, -0.25f));

enum ArmZone { Sleeve, Glove, Cuff };

Rig MakeArmsRig() {
    Rig r;
    r.Add("Armature", -1, {0, 0, 0});
    r.Add("Arm_R", Armature, kShoulderR);
    r.Add("Forearm_R", ArmR, kElbowR - kShoulderR);
    r.Add("Hand_R", ForearmR, kWristR - kElbowR);
    r.Add("Arm_L", Armature, kShoulderL);
    r.Add("Forearm_L", ArmL, kElbowL - kShoulderL);
    r.Add("Hand_L", ForearmL, kWristL - kElbowL);
    r.Add("Pistol", HandR, kGrip - kWristR);
    r.Add("Slide", Pistol, {0, 0, 0});
    r.Add("Magazine", Pistol, {0, 0, 0});
    return r;
}

Blob Cap(glm::vec3 a, glm::vec3 b, float ra, float rb, int bone, int zone, float blend = 0.008f) {
    Blob o;
    o.a = a;
    o.b = b;
    o.ra = ra;
    o.rb = rb;
    o.bone = bone;
    o.zone = zone;
    o.blend = blend;
    return o;
}

void AddFinger(Field& f, std::initializer_list<glm::vec3> joints, float r, int bone) {
    const glm::vec3* prev = nullptr;
    for (const glm::vec3& p : joints) {
        if (prev)
            f.Add(Cap(kGrip + *prev, kGrip + p, r, r * 0.92f, bone, Glove, 0.004f));
        prev = &p;
    }
}

/// Both arms as one field: jacket sleeves, leather cuffs and gloves whose fingers wrap the grip.
Field ArmsField() {
    Field f;
    f.Add(Cap(kShoulderR, kElbowR, 0.058f, 0.05f, ArmR, Sleeve, 0.02f));
    f.Add(Cap(kElbowR, kWristR - glm::vec3(0, 0, 0.04f), 0.05f, 0.04f, ForearmR, Sleeve, 0.02f));
    f.Add(Cap(kShoulderL, kElbowL, 0.058f, 0.05f, ArmL, Sleeve, 0.02f));
    f.Add(Cap(kElbowL, kWristL - glm::vec3(0.02f, 0, 0.04f), 0.05f, 0.04f, ForearmL, Sleeve, 0.02f));
    f.Add(Cap(kWristR - glm::vec3(0, 0.01f, 0.05f), kWristR, 0.036f, 0.032f, HandR, Cuff, 0.006f));
    f.Add(Cap(kWristL - glm::vec3(-0.02f, 0.01f, 0.05f), kWristL, 0.036f, 0.032f, HandL, Cuff, 0.006f));
    // Right hand: the palm behind and right of the grip, fingers round its front, index on the trigger.
    f.Add(Cap(kWristR, kGrip + glm::vec3(-0.022f, -0.045f, -0.03f), 0.03f, 0.027f, HandR, Glove, 0.012f));
    f.Add(Cap(kGrip + glm::vec3(-0.012f, -0.01f, -0.025f), kGrip + glm::vec3(-0.022f, -0.08f, -0.045f),
              0.024f, 0.022f, HandR, Glove, 0.01f));
    for (int i = 0; i < 3; ++i) {
        float y = -0.035f - 0.02f * float(i), z = 0.25f * y;
        AddFinger(f,
                  {{-0.026f, y, z},
                   {-0.02f, y, z + 0.036f},
                   {0.004f, y - 0.003f, z + 0.04f},
                   {0.02f, y - 0.006f, z + 0.02f}},
                  0.0105f, HandR);
    }
    AddFinger(f, {{-0.026f, -0.012f, -0.004f}, {-0.022f, -0.012f, 0.03f}, {-0.012f, -0.024f, 0.052f}},
              0.0105f, HandR);
    AddFinger(f, {{0.0f, -0.018f, -0.04f}, {0.02f, -0.005f, -0.012f}, {0.024f, 0.002f, 0.03f}}, 0.012f,
              HandR);
    // Left hand cups the right from the left and below, fingers laid over the right fingers.
    f.Add(Cap(kWristL, kGrip + glm::vec3(0.03f, -0.06f, -0.01f), 0.03f, 0.027f, HandL, Glove, 0.012f));
    for (int i = 0; i < 4; ++i) {
        float y = -0.04f - 0.019f * float(i), z = 0.25f * y + 0.01f;
        AddFinger(f,
                  {{0.034f, y, z},
                   {0.03f, y, z + 0.05f},
                   {0.005f, y - 0.004f, z + 0.062f},
                   {-0.012f, y - 0.006f, z + 0.055f}},
                  0.0105f, HandL);
    }
    AddFinger(f, {{0.036f, -0.03f, -0.02f}, {0.034f, -0.012f, 0.015f}, {0.028f, -0.004f, 0.05f}}, 0.012f,
              HandL);
    return f;
}

glm::vec3 Lin(glm::vec3 c) {
    return glm::pow(c, glm::vec3(2.2f));
}

Mesh ArmsMesh() {
    Field f = ArmsField();
    Mesh m = Polygonise(f, 0.0045f, 3000);
    BindToBlobs(m, f, 0.01f);
    for (Vertex& v : m.vertices) {
        int zone = f.blobs[f.Nearest(v.position)].zone;
        float n = ValueNoise(v.position * 60.0f, 5);
        glm::vec3 c = zone == Sleeve ? glm::vec3(0.33f, 0.36f, 0.24f) * (0.85f + 0.25f * n)
                                     : (zone == Cuff ? glm::vec3(0.2f, 0.13f, 0.08f)
                                                     : glm::vec3(0.28f, 0.18f, 0.11f) * (0.8f + 0.35f * n));
        v.color = glm::vec4(Lin(c * std::pow(Occlusion(f, v.position, v.normal), 0.8f)), 1.0f);
    }
    return m;
}

/// The pistol "Warden 9": boxes in the Pistol frame, the slide and magazine on their own bones.
Mesh PistolMesh(bool skinned) {
    Mesh m;
    auto at = [](glm::vec3 p) { return kGrip + p; };
    glm::quat none(1, 0, 0, 0), rake = glm::angleAxis(glm::radians(-14.0f), glm::vec3(1, 0, 0));
    glm::vec3 metal = Lin({0.2f, 0.21f, 0.23f}), slide = Lin({0.27f, 0.28f, 0.3f}),
              polymer = Lin({0.12f, 0.11f, 0.1f});
    int p = skinned ? Pistol : 0, s = skinned ? Slide : 0, g = skinned ? Magazine : 0;
    AddBox(m, at({0, 0.012f, 0.045f}), {0.014f, 0.012f, 0.085f}, none, metal, p);
    AddBox(m, at({0, -0.05f, -0.012f}), {0.0145f, 0.055f, 0.022f}, rake, polymer, p);
    AddBox(m, at({0, -0.018f, 0.055f}), {0.004f, 0.004f, 0.02f}, none, metal, p);
    AddBox(m, at({0, -0.03f, 0.072f}), {0.004f, 0.014f, 0.003f}, none, metal, p);
    AddBox(m, at({0, -0.008f, 0.035f}), {0.002f, 0.01f, 0.003f},
           glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0)), metal, p);
    AddBox(m, at({0, 0.038f, 0.055f}), {0.0155f, 0.015f, 0.1f}, none, slide, s);
    AddBox(m, at({0, 0.038f, -0.03f}), {0.0158f, 0.012f, 0.012f}, none, metal, s);
    AddBox(m, at({0, 0.056f, 0.148f}), {0.002f, 0.004f, 0.003f}, none, Lin({1.0f, 0.45f, 0.05f}), s);
    AddBox(m, at({0, 0.056f, -0.035f}), {0.009f, 0.004f, 0.004f}, none, metal, s);
    AddBox(m, at({0, 0.032f, 0.158f}), {0.007f, 0.007f, 0.004f}, none, Lin({0.05f, 0.05f, 0.05f}), s);
    AddBox(m, at(kGripDown * 0.112f + glm::vec3(0, 0, -0.012f)), {0.016f, 0.006f, 0.026f}, rake,
           polymer * 1.2f, g);
    AddBox(m, at(kGripDown * 0.07f + glm::vec3(0, 0, -0.012f)), {0.011f, 0.04f, 0.017f}, rake,
           Lin({0.35f, 0.3f, 0.12f}), g);
    return m;
}

/// A weapon pose: the pistol's offset and turn about the grip; the hands follow by IK.
struct Hold {
    glm::vec3 offset{0.0f};
    glm::vec3 turn{0.0f};  ///< Degrees: pitch (muzzle down +), yaw, roll.
    float slide = 0.0f;    ///< Metres the slide is back.
    float magazine = 0.0f; ///< Metres the magazine is out along the grip.
    float leftAway = 0.0f; ///< 0 on the grip, 1 off to fetch a magazine.
};

Hold MixHold(const Hold& a, const Hold& b, float t) {
    return {glm::mix(a.offset, b.offset, t), glm::mix(a.turn, b.turn, t), a.slide + (b.slide - a.slide) * t,
            a.magazine + (b.magazine - a.magazine) * t, a.leftAway + (b.leftAway - a.leftAway) * t};
}

Hold HoldAt(const std::vector<std::pair<float, Hold>>& keys, float t) {
    if (t <= keys.front().first)
        return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].first)
            return MixHold(keys[i - 1].second, keys[i].second, Smooth(keys[i - 1].first, keys[i].first, t));
    return keys.back().second;
}

glm::vec3 BendPole(glm::vec3 s, glm::vec3 e, glm::vec3 w) {
    glm::vec3 d = glm::normalize(w - s), v = e - s;
    return glm::normalize(v - d * glm::dot(v, d));
}

Pose Realise(const Rig& rig, const Hold& h) {
    Pose pose = rig.BindPose();
    // Every hold is turned a little towards the centre of the view, so the player sees the pistol's
    // flank rather than the back of its slide.
    glm::quat q = Euler(h.turn.x, h.turn.y, h.turn.z) * Euler(0.0f, 11.0f, -4.0f);
    auto moved = [&](glm::vec3 x) { return kGrip + h.offset + q * (x - kGrip); };
    pose.translation[Slide] = glm::vec3(0, 0, -h.slide);
    pose.translation[Magazine] = kGripDown * h.magazine;
    rig.SolveTwoBone(pose, ArmR, moved(kWristR), BendPole(kShoulderR, kElbowR, kWristR), q,
                     BendPole(kShoulderR, kElbowR, kWristR));
    // Off the grip, the left hand drops out of view to the belt and comes back with a magazine.
    glm::vec3 belt = kWristL + glm::vec3(0.1f, -0.25f, -0.12f);
    glm::vec3 left = glm::mix(moved(kWristL), belt, h.leftAway);
    glm::quat leftRot = glm::slerp(q, Euler(40, 0, -30), h.leftAway);
    rig.SolveTwoBone(pose, ArmL, left, BendPole(kShoulderL, kElbowL, kWristL), leftRot,
                     BendPole(kShoulderL, kElbowL, kWristL));
    return pose;
}

Clip Keyed(const Rig& rig, const std::string& name, const std::vector<std::pair<float, Hold>>& keys) {
    return rig.Sample(
        name, keys.back().first, [&](float t) { return Realise(rig, HoldAt(keys, t)); }, {Slide, Magazine},
        60.0f);
}

void AddClips(Model& m, const Rig& rig) {
    const float kPi = 3.14159265f;
    m.clips.push_back(rig.Sample(
        "Armature_Idle", 3.0f,
        [&](float t) {
            float w = 2.0f * kPi * t / 3.0f;
            Hold h{{0.003f * std::sin(w), 0.004f * std::sin(2.0f * w), 0.0f},
                   {0.8f * std::sin(2.0f * w + 0.5f), 0.6f * std::sin(w), 0.5f * std::sin(w)}};
            return Realise(rig, h);
        },
        {Slide, Magazine}, 30.0f));
    Hold ready;
    Hold kick{{0.0f, 0.018f, -0.055f}, {-13.0f, 1.5f, -2.0f}, 0.036f};
    Hold settle{{0.0f, -0.003f, 0.004f}, {1.5f, 0.0f, 0.0f}, 0.0f};
    m.clips.push_back(Keyed(rig, "Armature_Fire",
                            {{0.0f, ready},
                             {0.035f, kick},
                             {0.06f, {kick.offset, kick.turn, 0.036f}},
                             {0.14f, settle},
                             {0.25f, ready}}));
    Hold tilt{{0.03f, -0.04f, -0.02f}, {10.0f, -15.0f, 28.0f}};
    Hold out = tilt;
    out.magazine = 0.25f;
    Hold away = out;
    away.leftAway = 1.0f;
    Hold fetch = tilt;
    fetch.magazine = 0.08f;
    fetch.leftAway = 0.15f;
    Hold seated = tilt;
    Hold rack = tilt;
    rack.turn = {-5.0f, -20.0f, 15.0f};
    rack.slide = 0.036f;
    Clip reload = Keyed(rig, "Armature_Reload",
                        {{0.0f, ready},
                         {0.25f, tilt},
                         {0.42f, out},
                         {0.7f, away},
                         {0.95f, fetch},
                         {1.08f, seated},
                         {1.3f, rack},
                         {1.38f, tilt},
                         {1.75f, ready}});
    reload.events = {{0.3f, "OnMagoutEvent", 0},
                     {1.05f, "OnMagintEvent", 0},
                     {1.38f, "OnReleaseEvent", 0},
                     {1.6f, "AnimEventReloadDone", 0}};
    m.clips.push_back(reload);
    Hold lowered{{0.06f, -0.3f, -0.12f}, {55.0f, -10.0f, 20.0f}};
    Clip up = Keyed(rig, "Armature_HandUp",
                    {{0.0f, lowered}, {0.4f, {{0.0f, 0.005f, 0.0f}, {-2.0f, 0.0f, 0.0f}}}, {0.5f, ready}});
    up.events = {{0.5f, "EndHandUp", 0}};
    m.clips.push_back(up);
    Clip down = Keyed(rig, "Armature_HandDown_01", {{0.0f, ready}, {0.35f, lowered}});
    down.events = {{0.35f, "EndHandDown", 0}};
    m.clips.push_back(down);
}

Model ArmsModel() {
    Model m;
    m.name = "fp_arms_pistol";
    Rig rig = MakeArmsRig();
    m.joints = rig.joints;
    m.materials = {Material{.name = "Arms"},
                   Material{.name = "Pistol", .roughness = 0.45f, .metallic = 0.5f}};
    m.meshes.push_back(MeshNode{"Arms", ArmsMesh(), 0, true});
    m.meshes.push_back(MeshNode{"Pistol", PistolMesh(true), 1, true});
    AddClips(m, rig);
    return m;
}

/// The same pistol alone, centred on its grip, for pickups and the weapon pictures.
Model PistolModel() {
    Model m;
    m.name = "pistol";
    m.materials = {Material{.name = "Pistol", .roughness = 0.45f, .metallic = 0.5f}};
    Mesh mesh = PistolMesh(false);
    for (Vertex& v : mesh.vertices)
        v.position -= kGrip;
    m.meshes.push_back(MeshNode{"Pistol", mesh, 0, false});
    return m;
}

} // namespace

OutputGroup ArmsGroup() {
    OutputGroup g{"arms", {}};
    g.outputs.push_back({"fp_arms_pistol.glb", [] { return WriteGlb(ArmsModel()); }});
    g.outputs.push_back({"pistol.glb", [] { return WriteGlb(PistolModel()); }});
    return g;
}

} // namespace artgen
