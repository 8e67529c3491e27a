/*
 * Turns a weapon's description into two models: the first-person arms holding it, with joints and
 * clips, and the weapon by itself. `FpRig` fixes the bind pose, placing the wrists from the grips
 * and the elbows from the wrists. Clips are written as `Hold`s: a key list or a function gives the
 * hold at a time, `Realise` solves both arms for it, and the rig samples the resulting poses.
 * Shapes are gathered under part numbers, which become the rig's joints only when the mesh nodes
 * are made.
 */
#include "Boxes.hpp"
#include "FpWeapon.hpp"
#include "Rig.hpp"
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

namespace artgen {

// The arms' joints come first and in this order in every first-person file, so one controller can
// drive any of them; the weapon's root, its parts and `Muzzle` follow.
enum ArmJoint { Armature, ArmR, ForearmR, HandR, ArmL, ForearmL, HandL, WeaponRoot };

namespace {

const glm::vec3 kShoulderR{-0.19f, -0.29f, -0.14f}, kShoulderL{0.19f, -0.29f, -0.14f};
const float kUpperArm = 0.32f, kForearm = 0.27f;
/// Where a hand off the weapon rests in view of nothing: low and to the left.
const glm::vec3 kLeftRest{0.19f, -0.4f, 0.14f};
/// Where the left hand goes to fetch a magazine or a shell, from its place on the weapon.
const glm::vec3 kToBelt{0.1f, -0.25f, -0.12f};

// Law of cosines on the triangle of shoulder, elbow and wrist; `cosA` belongs to the angle at the
// shoulder. For a wrist 0.4 away it is 0.1895 / 0.256 = 0.74, so the elbow lies 0.237 along the
// line to the wrist and 0.215 off it, towards `pole`. The wrist must not coincide with the
// shoulder, nor `pole` lie along the line, or a zero vector is normalised.
glm::vec3 ElbowFor(glm::vec3 shoulder, glm::vec3 wrist, glm::vec3 pole) {
    glm::vec3 to = wrist - shoulder;
    float c = glm::length(to);
    glm::vec3 dir = to / c;
    glm::vec3 bend = glm::normalize(pole - dir * glm::dot(pole, dir));
    // A wrist nearer than 0.05, the difference of the two bones, gives a cosine above 1; the clamp
    // keeps the square root below from turning into NaN.
    float cosA = std::clamp((kUpperArm * kUpperArm + c * c - kForearm * kForearm) / (2.0f * kUpperArm * c),
                            -1.0f, 1.0f);
    // A reach beyond the arm's length straightens it: the forearm takes up the rest.
    if (c >= kUpperArm + kForearm)
        return shoulder + dir * kUpperArm + bend * 0.01f;
    return shoulder + kUpperArm * (cosA * dir + std::sqrt(1.0f - cosA * cosA) * bend);
}

// Reads the bend direction back from the bind pose, so solved arms bend the way they were built. A
// perfectly straight arm would leave nothing to normalise; the 0.01 that `ElbowFor` adds at full
// stretch prevents that.
glm::vec3 BendPole(glm::vec3 s, glm::vec3 e, glm::vec3 w) {
    glm::vec3 d = glm::normalize(w - s), v = e - s;
    return glm::normalize(v - d * glm::dot(v, d));
}

// Angles blend as plain numbers, not as shortest rotations: a spin from 0 to 720 makes two full
// turns and stands at 360 halfway. A field added to `Hold` must be blended here too, or it drops
// to its default between keys.
Hold MixHold(const Hold& a, const Hold& b, float t) {
    Hold h;
    h.offset = glm::mix(a.offset, b.offset, t);
    h.turn = glm::mix(a.turn, b.turn, t);
    for (int i = 0; i < kMaxParts; ++i) {
        h.part[i] = glm::mix(a.part[i], b.part[i], t);
        h.spin[i] = a.spin[i] + (b.spin[i] - a.spin[i]) * t;
    }
    h.leftAway = a.leftAway + (b.leftAway - a.leftAway) * t;
    h.leftFree = glm::mix(a.leftFree, b.leftFree, t);
    h.leftTurn = glm::mix(a.leftTurn, b.leftTurn, t);
    h.leftShift = glm::mix(a.leftShift, b.leftShift, t);
    return h;
}

// Needs at least one key and times that do not fall; outside them the first or last key holds. Two
// keys at one time make a jump: the earlier applies at that instant, the later starts the next
// stretch, and the empty stretch between them is never eased.
Hold HoldAt(const std::vector<HoldKey>& keys, float t) {
    if (t <= keys.front().time)
        return keys.front().hold;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time)
            return MixHold(keys[i - 1].hold, keys[i].hold, Smooth(keys[i - 1].time, keys[i].time, t));
    return keys.back().hold;
}

} // namespace

// `parts[i]` is the joint of `def.parts[i]`, so `Realise` has to be given the same definition the
// rig was built from.
struct FpRig {
    Rig rig;
    HandPlace right, left;
    ArmBind armR, armL;
    std::vector<int> parts;

    // The joints are laid out in eye space without `present`, which enters only in `Realise`; the
    // weapon's vertices therefore need just a shift by `grip` to match them.
    explicit FpRig(const WeaponDef& def) {
        right = PlaceHand(def.right, true);
        left = PlaceHand(def.left, false);
        glm::vec3 wristR = def.grip + right.wrist;
        glm::vec3 anchor =
            def.grip + (def.leftPart >= 0 ? def.parts[size_t(def.leftPart)].pivot : glm::vec3(0));
        glm::vec3 wristL = def.leftFreeAtRest ? kLeftRest : anchor + left.wrist;
        if (def.leftFreeAtRest) {
            // A loose fist, palm down, knuckles forward.
            left.grip = HandGrip{.radius = 0.0f};
            left.frame =
                glm::mat3(glm::normalize(glm::vec3(-1, 0.2f, 0)), glm::normalize(glm::vec3(0.2f, 1, 0.2f)),
                          glm::normalize(glm::vec3(0, -0.2f, 1)));
            // `armL.origin` is the wrist itself for a free hand, so a zero here keeps origin plus
            // hand wrist equal to the wrist, as it is for a hand on the weapon.
            left.wrist = glm::vec3(0.0f);
        }
        glm::vec3 elbowR = ElbowFor(kShoulderR, wristR, {-0.6f, -0.8f, 0.0f});
        glm::vec3 elbowL = ElbowFor(kShoulderL, wristL, {0.6f, -0.8f, 0.0f});
        // These calls must follow the order of `ArmJoint`, whose values serve as parents here and
        // as joint numbers when posing.
        rig.Add("Armature", -1, {0, 0, 0});
        rig.Add("Arm_R", Armature, kShoulderR);
        rig.Add("Forearm_R", ArmR, elbowR - kShoulderR);
        rig.Add("Hand_R", ForearmR, wristR - elbowR);
        rig.Add("Arm_L", Armature, kShoulderL);
        rig.Add("Forearm_L", ArmL, elbowL - kShoulderL);
        rig.Add("Hand_L", ForearmL, wristL - elbowL);
        rig.Add(def.root, HandR, def.grip - wristR);
        // A parent part has to stand before its children in `def.parts`, as its joint is looked up
        // in the list being filled. Pivots are all in the weapon frame, hence the difference for a
        // child.
        for (const WeaponPart& p : def.parts)
            parts.push_back(p.parent < 0 ? rig.Add(p.name, WeaponRoot, p.pivot)
                                         : rig.Add(p.name, parts[size_t(p.parent)],
                                                   p.pivot - def.parts[size_t(p.parent)].pivot));
        rig.Add("Muzzle", WeaponRoot, def.muzzle);
        armR = {kShoulderR, elbowR, wristR, def.grip, right, ArmR};
        armL = {kShoulderL, elbowL, wristL, def.leftFreeAtRest ? wristL : anchor, left, ArmL};
    }

    Pose Realise(const WeaponDef& def, const Hold& h) const {
        Pose pose = rig.BindPose();
        // The right factor acts first: `present` turns the weapon, then the hold turns it about
        // the eye's axes. Both pivot on the grip, since `moved` takes the weapon's origin to `grip
        // + offset` whatever `q` is.
        glm::quat q =
            Euler(h.turn.x, h.turn.y, h.turn.z) * Euler(def.present.x, def.present.y, def.present.z);
        auto moved = [&](glm::vec3 x) { return def.grip + h.offset + q * x; };
        for (size_t i = 0; i < parts.size(); ++i) {
            const WeaponPart& p = def.parts[i];
            pose.translation[size_t(parts[i])] += h.part[i];
            pose.rotation[size_t(parts[i])] = glm::angleAxis(glm::radians(h.spin[i]), glm::normalize(p.axis));
        }
        glm::vec3 pole = BendPole(armR.shoulder, armR.elbow, armR.wrist);
        rig.SolveTwoBone(pose, ArmR, moved(right.wrist), pole, q, pole);
        glm::vec3 poleL = BendPole(armL.shoulder, armL.elbow, armL.wrist);
        glm::quat freeTurn = Euler(h.leftTurn.x, h.leftTurn.y, h.leftTurn.z);
        // A one-handed weapon is done here: its left hand moves by `leftFree` in eye space and
        // ignores `leftAway`, `leftShift` and the weapon's motion. No part is carried by the hand
        // in this case.
        if (def.leftFreeAtRest) {
            rig.SolveTwoBone(pose, ArmL, armL.wrist + h.leftFree, poleL, freeTurn, poleL);
            return pose;
        }
        // The hand follows the part's slide, as on a pump, but not its spin.
        glm::vec3 ride = def.leftPart >= 0 ? def.parts[size_t(def.leftPart)].pivot + h.part[def.leftPart]
                                           : glm::vec3(0.0f);
        glm::vec3 on = moved(ride + h.leftShift + left.wrist);
        // Off the weapon, the left hand drops out of view to the belt and comes back with a magazine.
        glm::vec3 off = armL.wrist + kToBelt + h.leftFree;
        glm::quat offTurn = Euler(40, 0, -30) * freeTurn;
        rig.SolveTwoBone(pose, ArmL, glm::mix(on, off, h.leftAway), poleL, glm::slerp(q, offTurn, h.leftAway),
                         poleL);
        FollowLeftHand(def, h, pose);
        return pose;
    }

    /// A part carried by the left hand (a shell, a rocket) hangs from the weapon, so the weapon's
    /// controller owns it, but goes wherever the hand really got to: `Hold::part` is then its offset in
    /// the hand's frame.
    void FollowLeftHand(const WeaponDef& def, const Hold& h, Pose& pose) const {
        std::vector<glm::mat4> g;
        for (size_t i = 0; i < parts.size(); ++i) {
            if (!def.parts[i].onLeftHand)
                continue;
            // Worked out once, for the first carried part. Moving parts afterwards does not spoil
            // it: only the left hand and the weapon's root are read, and neither hangs from a
            // part.
            if (g.empty())
                g = rig.Globals(pose);
            glm::vec3 rest = def.grip + def.parts[i].pivot - rig.BindPosition(HandL);
            glm::vec3 at = glm::vec3(g[HandL] * glm::vec4(rest + h.part[i], 1.0f));
            glm::quat rootTurn = glm::quat_cast(glm::mat3(g[WeaponRoot]));
            glm::quat inverse = glm::inverse(glm::normalize(rootTurn));
            // Brings eye space into the root's frame, so a carried part has to hang from the root
            // and not from another part. These two lines replace what `Realise` set before, so
            // `spin` has no effect on such a part.
            pose.translation[size_t(parts[i])] = inverse * (at - glm::vec3(g[WeaponRoot][3]));
            pose.rotation[size_t(parts[i])] = glm::normalize(inverse * glm::quat_cast(glm::mat3(g[HandL])));
        }
    }
};

Clip FpClips::Sampled(const std::string& name, float length, const std::function<Hold(float)>& hold,
                      float fps) const {
    return rig.rig.Sample(
        name, length, [&](float t) { return rig.Realise(def, hold(t)); }, rig.parts, fps);
}

// The last key sets the clip's length, so the list must not be empty.
Clip FpClips::Keyed(const std::string& name, const std::vector<HoldKey>& keys, float fps) const {
    return Sampled(
        name, keys.back().time, [&](float t) { return HoldAt(keys, t); }, fps);
}

void FpClips::Add(Clip clip, std::vector<ClipEvent> events) {
    clip.events = std::move(events);
    clips.push_back(std::move(clip));
}

// Old and new part are the same joint: the repeated `gone` key keeps it away from `at[2]` to
// `at[3]`, and it returns as the fresh one. The times in `at` must rise, as `HoldAt` searches them
// in order.
void FpClips::AddPartSwap(const Hold& ready, const PartSwap& s) {
    Hold loose = s.tilt, gone = s.tilt, back = s.tilt;
    loose.part[s.part] = s.loose;
    gone.part[s.part] = s.gone;
    gone.leftAway = 1.0f;
    back.part[s.part] = s.back;
    back.leftAway = s.handBack;
    Add(Keyed("Armature_Reload", {{0.0f, ready},
                                  {s.at[0], s.tilt},
                                  {s.at[1], loose},
                                  {s.at[2], gone},
                                  {s.at[3], gone},
                                  {s.at[4], back},
                                  {s.at[5], s.tilt},
                                  {s.at[6], ready}}),
        {{s.out, "OnMagoutEvent", 0}, {s.in, "OnMagintEvent", 0}, {s.done, "AnimEventReloadDone", 0}});
}

Hold FpClips::Lowered() {
    Hold h;
    h.offset = {0.06f, -0.3f, -0.12f};
    h.turn = {55.0f, -10.0f, 20.0f};
    return h;
}

void FpClips::AddCommon(const Hold& ready) {
    const float kPi = 3.14159265f;
    // Each sine runs a whole number of periods in the 3 seconds, `w` once and `2w` twice, so the
    // end meets the start without a jump. The 0.5 phase means the first frame is already pitched
    // by 0.8 * sin(0.5) = 0.38 degrees.
    Add(Sampled("Armature_Idle", 3.0f, [&](float t) {
        float w = 2.0f * kPi * t / 3.0f;
        Hold h = ready;
        h.offset += glm::vec3(0.003f * std::sin(w), 0.004f * std::sin(2.0f * w), 0.0f);
        h.turn += glm::vec3(0.8f * std::sin(2.0f * w + 0.5f), 0.6f * std::sin(w), 0.5f * std::sin(w));
        return h;
    }));
    Hold low = Lowered(), nearly = ready;
    // `Lowered` knows nothing of the weapon; without these copies its parts would slide from their
    // defaults while it is raised.
    for (int i = 0; i < kMaxParts; ++i) {
        low.part[i] = ready.part[i];
        low.spin[i] = ready.spin[i];
    }
    low.leftAway = ready.leftAway;
    low.leftFree = ready.leftFree;
    // Raising overshoots a little: at 0.4 s the weapon is 5 mm high and its muzzle 2 degrees up,
    // then it settles by 0.5 s.
    nearly.offset += glm::vec3(0.0f, 0.005f, 0.0f);
    nearly.turn += glm::vec3(-2.0f, 0.0f, 0.0f);
    Add(Keyed("Armature_HandUp", {{0.0f, low}, {0.4f, nearly}, {0.5f, ready}}), {{0.5f, "EndHandUp", 0}});
    Add(Keyed("Armature_HandDown_01", {{0.0f, ready}, {0.35f, low}}), {{0.35f, "EndHandDown", 0}});
}

// The map sorts by name, so `order` keeps the order of first use for the mesh nodes. A name that
// gets no shape never enters either.
Mesh& WeaponShapes::Target() {
    if (!meshes.count(current))
        order.push_back(current);
    return meshes[current];
}

// `Bone` stores the part number plus one, after `Place` has redirected it, so that the root's -1
// fits an unsigned joint. After `Place(offset, 2, 3)` the root's shapes store 3 (part 2) and part
// 0's store 4 (part 3).
void WeaponShapes::Box(int part, glm::vec3 centre, glm::vec3 half, glm::vec3 color, glm::quat turn) {
    AddBox(Target(), centre + placeOffset, half, turn, color, Bone(part));
}

void WeaponShapes::Tube(int part, glm::vec3 a, glm::vec3 b, float ra, float rb, glm::vec3 color, int sides) {
    Mesh& m = Target();
    a += placeOffset;
    b += placeOffset;
    glm::vec3 axis = glm::normalize(b - a);
    // The helper direction switches to X for a nearly upright axis, where a cross product with Y
    // would vanish. `a` and `b` must differ.
    glm::vec3 u =
        glm::normalize(glm::cross(axis, std::fabs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
    glm::vec3 v = glm::cross(axis, u);
    // Tilts the flank's normals towards the thinner end: radii 0.02 and 0.01 over a length of 0.1
    // give 0.1, about 5.7 degrees towards `b`.
    float slope = (ra - rb) / glm::length(b - a);
    auto vertex = [&](glm::vec3 p, glm::vec3 n) {
        // Undersides darker, as on the boxes: a cheap stand-in for occlusion.
        float shade = 0.775f + 0.225f * n.y;
        m.vertices.push_back(Vertex{.position = p,
                                    .normal = n,
                                    .color = glm::vec4(color * shade, 1.0f),
                                    .joints = glm::u16vec4(uint16_t(Bone(part)), 0, 0, 0)});
        return uint32_t(m.vertices.size() - 1);
    };
    uint32_t base = uint32_t(m.vertices.size());
    // Runs to `sides` inclusive, repeating the first pair at the seam, so the index loop needs no
    // wrap-around: 10 sides make 22 vertices, `a` and `b` alternating.
    for (int i = 0; i <= sides; ++i) {
        float t = 6.2831853f * float(i) / float(sides);
        glm::vec3 r = u * std::cos(t) + v * std::sin(t);
        glm::vec3 n = glm::normalize(r + axis * slope);
        vertex(a + r * ra, n);
        vertex(b + r * rb, n);
    }
    for (uint32_t i = 0; i < uint32_t(sides); ++i) {
        uint32_t k = base + 2 * i;
        m.indices.insert(m.indices.end(), {k, k + 2, k + 1, k + 1, k + 2, k + 3});
    }
    // Caps need vertices of their own because their normals lie along the axis. An end without
    // radius is a point and gets none; the cap at `a` is wound the other way so that both face
    // outwards.
    for (int end = 0; end < 2; ++end) {
        glm::vec3 c = end ? b : a, n = end ? axis : -axis;
        float r = end ? rb : ra;
        if (r <= 0.0f)
            continue;
        uint32_t centre = vertex(c, n);
        for (int i = 0; i <= sides; ++i) {
            float t = 6.2831853f * float(i) / float(sides);
            vertex(c + (u * std::cos(t) + v * std::sin(t)) * r, n);
        }
        for (uint32_t i = 0; i < uint32_t(sides); ++i)
            if (end)
                m.indices.insert(m.indices.end(), {centre, centre + 1 + i, centre + 2 + i});
            else
                m.indices.insert(m.indices.end(), {centre, centre + 2 + i, centre + 1 + i});
    }
}

namespace {

/// The mesh without the triangles of the parts that `keep` turns down (by their part index, -1 the root).
Mesh Kept(const Mesh& mesh, const std::function<bool(int)>& keep) {
    Mesh out;
    // Maps old vertex numbers to new ones, `UINT32_MAX` meaning not copied yet. Vertices are
    // copied on first use, so those of dropped triangles vanish too. Asking only a triangle's
    // first vertex is enough because a shape is bound to a single part.
    std::vector<uint32_t> moved(mesh.vertices.size(), UINT32_MAX);
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        if (!keep(int(mesh.vertices[mesh.indices[t]].joints[0]) - 1))
            continue;
        for (size_t k = 0; k < 3; ++k) {
            uint32_t& to = moved[mesh.indices[t + k]];
            if (to == UINT32_MAX) {
                to = uint32_t(out.vertices.size());
                out.vertices.push_back(mesh.vertices[mesh.indices[t + k]]);
            }
            out.indices.push_back(to);
        }
    }
    return out;
}

std::vector<MeshNode> WeaponNodes(const WeaponDef& def, const std::vector<int>* joints, glm::vec3 origin) {
    WeaponShapes shapes;
    shapes.Node(def.root);
    def.shapes(shapes);
    // The weapon alone is the weapon as it rests in the hands: what only passes through them on the way in
    // (a shell) is left out.
    auto keep = [&](int part) { return joints || part < 0 || !def.parts[size_t(part)].loose; };
    std::vector<MeshNode> nodes;
    for (const std::string& name : shapes.order) {
        Mesh mesh = Kept(shapes.meshes[name], keep);
        if (mesh.vertices.empty())
            continue;
        for (Vertex& v : mesh.vertices) {
            v.position += origin;
            // Undoes the plus one of `Bone` before looking up the rig's joint.
            int part = int(v.joints[0]) - 1;
            v.joints[0] = joints ? uint16_t(part < 0 ? WeaponRoot : (*joints)[size_t(part)]) : 0;
        }
        // The material number has to match the lists in the builders below: the arms take 0 and
        // the weapon 1 in the first, the weapon 0 in the second.
        nodes.push_back(MeshNode{name, std::move(mesh), joints ? 1 : 0, joints != nullptr});
    }
    return nodes;
}

Material WeaponMaterial(const WeaponDef& def) {
    return Material{.name = def.root, .roughness = def.roughness, .metallic = def.metallic};
}

} // namespace

// Keeps references only, so the definition and the rig must outlive this object.
FpClips::FpClips(const WeaponDef& def, const FpRig& rig) : def(def), rig(rig) {}

Model BuildFpArms(const WeaponDef& def) {
    FpRig rig(def);
    Model m;
    m.name = "fp_arms_" + def.file;
    m.joints = rig.rig.joints;
    m.materials = {Material{.name = "Arms"}, WeaponMaterial(def)};
    m.meshes.push_back(MeshNode{"Arms", ArmsMesh({rig.armR, rig.armL}), 0, true});
    for (MeshNode& node : WeaponNodes(def, &rig.parts, def.grip))
        m.meshes.push_back(std::move(node));
    FpClips clips(def, rig);
    def.clips(clips);
    m.clips = std::move(clips.clips);
    return m;
}

Model BuildWeaponAlone(const WeaponDef& def) {
    Model m;
    m.name = def.file;
    m.materials = {WeaponMaterial(def)};
    m.meshes = WeaponNodes(def, nullptr, glm::vec3(0.0f));
    return m;
}

} // namespace artgen
