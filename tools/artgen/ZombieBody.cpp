/*
 * Builds one zombie body as a skeleton plus a set of solid blobs, both from the same proportions.
 * MakeZombieRig places the joints; ZombieField then reads their bind positions back and hangs
 * torso, head, arms and legs on them, so the rig passed in has to come from the same kind's shape.
 * Leg and arm lengths act only through the rig, limb thickness only through the blobs. Each blob
 * carries the bone it follows and the zone it is painted as, which later steps use for skinning
 * and colour.
 */
#include "Field.hpp"
#include "Mesher.hpp"
#include "Noise.hpp"
#include "ZombieRig.hpp"
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>

namespace artgen {

// Unit vector down a resting arm, tilted outwards by kArmSpread; side is 1 for left and -1 for
// right. The rig and the hand blobs share it, so fingers continue the line of the bones.
glm::vec3 ArmDirection(int side) {
    float a = glm::radians(kArmSpread);
    return glm::vec3(float(side) * std::sin(a), -std::cos(a), 0.0f);
}

// Joints go in parent first and in the order of the Root, Hips, Spine01 constants, since those
// constants serve as parent indices here and as lookups in the blob code.
Rig MakeZombieRig(const BodyShape& s) {
    Rig rig;
    float k = s.scale, leg = s.legs * k;
    rig.Add("Root", -1, {0, 0, 0});
    // Hip height is built up from the ankle so the feet meet the ground at any leg length. With
    // scale 1 and legs 0.86 the hips sit at 0.08 + 0.7568 + 0.06 = 0.8968; less 0.06 and two shins
    // of 0.3784, the foot joint is again at 0.08.
    rig.Add("Hips", Root, {0, (0.08f + 0.88f * s.legs + 0.06f) * k, 0});
    rig.Add("Spine_01", Hips, {0, 0.10f * k, 0});
    rig.Add("Spine_02", Spine01, {0, 0.14f * k, 0});
    rig.Add("Spine_03", Spine02, {0, 0.14f * k, 0});
    rig.Add("Neck", Spine03, {0, 0.15f * k, 0});
    rig.Add("Head", Neck, {0, 0.09f * k, 0.015f * k});
    for (int side : {1, -1}) {
        const char* tag = side > 0 ? "_L" : "_R";
        int chest = Spine03;
        int shoulder = rig.Add(std::string("Shoulder") + tag, chest,
                               {side * 0.18f * s.shoulders * k, 0.09f * k, -0.01f * k});
        int elbow = rig.Add(std::string("Elbow") + tag, shoulder, ArmDirection(side) * (0.28f * s.arms * k));
        rig.Add(std::string("Hand") + tag, elbow, ArmDirection(side) * (0.26f * s.arms * k));
    }
    for (int side : {1, -1}) {
        const char* tag = side > 0 ? "_L" : "_R";
        int upper =
            rig.Add(std::string("UpperLeg") + tag, Hips, {side * 0.095f * s.hipWidth * k, -0.06f * k, 0});
        int lower = rig.Add(std::string("LowerLeg") + tag, upper, {0, -0.44f * leg, 0});
        rig.Add(std::string("Foot") + tag, lower, {0, -0.44f * leg, 0});
    }
    return rig;
}

namespace {

// Radius ra belongs to end a and rb to end b, so a limb can taper. Blend widths are passed as
// plain constants and do not grow with the body's scale.
Blob Capsule(glm::vec3 a, glm::vec3 b, float ra, float rb, int bone, int zone, float blend = 0.03f) {
    Blob o;
    o.shape = Shape::Capsule;
    o.a = a;
    o.b = b;
    o.ra = ra;
    o.rb = rb;
    o.bone = bone;
    o.zone = zone;
    o.blend = blend;
    return o;
}

Blob Ellipsoid(glm::vec3 c, glm::vec3 r, int bone, int zone, float blend = 0.04f) {
    Blob o;
    o.shape = Shape::Ellipsoid;
    o.a = c;
    o.radii = r;
    o.bone = bone;
    o.zone = zone;
    o.blend = blend;
    return o;
}

// Reuses the blob's fields: radii holds the half extents and ra the rounding of the corners.
Blob Box(glm::vec3 c, glm::vec3 half, float round, int bone, int zone, float blend = 0.01f) {
    Blob o;
    o.shape = Shape::Box;
    o.a = c;
    o.radii = half;
    o.ra = round;
    o.bone = bone;
    o.zone = zone;
    o.blend = blend;
    return o;
}

// Takes a copy and marks it as cut away rather than added. Its zone still matters: the painter
// gives that zone to the surface close to the cut.
Blob Carve(Blob b) {
    b.carve = true;
    return b;
}

void AddTorso(Field& f, const Rig& rig, const ZombieKind& kind) {
    const BodyShape& s = kind.shape;
    float k = s.scale;
    auto at = [&](int j, glm::vec3 o) { return rig.BindPosition(j) + o * k; };
    int top = kind.shirtless ? Skin : Shirt;
    f.Add(Ellipsoid(at(Hips, {0, 0.03f, -0.01f}), glm::vec3(0.15f * s.hipWidth, 0.11f, 0.11f) * k, Hips,
                    Pants));
    // Belly bulk goes fully into depth but only by its square root into width, so a big belly juts
    // forward. At 2.3 the depth radius is 0.276 and the width radius about 0.235. Above 1.5 the
    // belly is painted as skin, as if the shirt no longer covers it.
    f.Add(Ellipsoid(at(Spine01, {0, 0.04f, 0.015f * s.belly}),
                    glm::vec3(0.155f * std::sqrt(s.belly), 0.125f, 0.12f * s.belly) * k, Spine01,
                    s.belly > 1.5f ? Skin : top, 0.06f));
    f.Add(Ellipsoid(at(Spine02, {0, 0.07f, 0.005f}),
                    glm::vec3(0.18f * s.shoulders, 0.145f, 0.115f * s.chest) * k, Spine02, top, 0.06f));
    f.Add(Ellipsoid(at(Spine03, {0, 0.07f, -0.015f}),
                    glm::vec3(0.215f * s.shoulders, 0.09f, 0.095f * s.chest) * k, Spine03, top, 0.05f));
    if (kind.skirt)
        f.Add(Capsule(at(Hips, {0, 0.02f, 0}), at(Hips, {0, -0.36f, 0.01f}), 0.15f * k, 0.2f * k, Hips, Shirt,
                      0.05f));
    // A skirt or a bare torso has no belt. The roll thickens with the root of the belly, as the
    // belly's width does.
    if (!kind.shirtless && !kind.skirt)
        f.Add(Capsule(at(Hips, {-0.15f * s.hipWidth, 0.11f, 0.02f}),
                      at(Hips, {0.15f * s.hipWidth, 0.11f, 0.02f}), 0.035f * k * std::sqrt(s.belly),
                      0.035f * k * std::sqrt(s.belly), Hips, Belt, 0.02f));
    f.Add(Capsule(rig.BindPosition(Neck), rig.BindPosition(Head), 0.065f * k * s.limbs, 0.058f * k * s.limbs,
                  Neck, Skin, 0.04f));
}

// Offsets are in head units, multiplied by scale, head and kCartoonHead. Painter::Rel and Eyes use
// the same product, so moving a socket or the mouth here means moving the matching numbers there.
void AddHead(Field& f, const Rig& rig, const ZombieKind& kind) {
    float k = kind.shape.scale * kind.shape.head * kCartoonHead;
    glm::vec3 h = rig.BindPosition(Head);
    auto at = [&](glm::vec3 o) { return h + o * k; };
    f.Add(Ellipsoid(at({0, 0.095f, -0.005f}), glm::vec3(0.092f, 0.11f, 0.1f) * k, Head, Skin, 0.03f));
    f.Add(Ellipsoid(at({0, 0.035f, 0.035f}), glm::vec3(0.07f, 0.05f, 0.07f) * k, Head, Skin, 0.04f));
    f.Add(Capsule(at({-0.05f, 0.128f, 0.082f}), at({0.05f, 0.128f, 0.082f}), 0.022f * k, 0.022f * k, Head,
                  Skin, 0.025f));
    f.Add(Capsule(at({0, 0.11f, 0.1f}), at({0, 0.075f, 0.118f}), 0.014f * k, 0.02f * k, Head, Skin, 0.015f));
    for (int side : {1, -1}) {
        f.Add(Ellipsoid(at({side * 0.093f, 0.09f, 0.0f}), glm::vec3(0.015f, 0.03f, 0.022f) * k, Head, Skin,
                        0.015f));
        f.Add(Carve(Ellipsoid(at({side * 0.037f, 0.1f, 0.093f}), glm::vec3(0.026f, 0.022f, 0.02f) * k, Head,
                              Socket, 0.012f)));
    }
    f.Add(Carve(Ellipsoid(at({0, 0.035f, 0.1f}), glm::vec3(0.042f, 0.016f, 0.03f) * k, Head, Mouth, 0.01f)));
    if (kind.hat == 1) {
        f.Add(Ellipsoid(at({0, 0.175f, -0.005f}), glm::vec3(0.105f, 0.05f, 0.115f) * k, Head, Hat, 0.01f));
        f.Add(Box(at({0, 0.148f, 0.1f}), glm::vec3(0.085f, 0.008f, 0.05f) * k, 0.006f * k, Head, Hat, 0.01f));
    } else if (kind.hat == 2) {
        f.Add(Ellipsoid(at({0, 0.16f, -0.005f}), glm::vec3(0.112f, 0.085f, 0.122f) * k, Head, Hat, 0.005f));
        f.Add(Ellipsoid(at({0, 0.13f, 0.0f}), glm::vec3(0.135f, 0.012f, 0.15f) * k, Head, Hat, 0.005f));
    } else if (kind.hat == 3) {
        f.Add(Box(at({0, 0.2f, 0.02f}), glm::vec3(0.07f, 0.03f, 0.04f) * k, 0.01f * k, Head, Hat, 0.01f));
    }
}

void AddArm(Field& f, const Rig& rig, const ZombieKind& kind, int side) {
    const BodyShape& s = kind.shape;
    float k = s.scale * s.limbs;
    // Relies on elbow and hand following their shoulder directly in the joint order, as
    // MakeZombieRig adds them.
    int shoulder = side > 0 ? ShoulderL : ShoulderR, elbow = shoulder + 1, hand = shoulder + 2;
    glm::vec3 p0 = rig.BindPosition(shoulder), p1 = rig.BindPosition(elbow), p2 = rig.BindPosition(hand);
    glm::vec3 dir = ArmDirection(side), fwd(0, 0, 1), across = glm::cross(dir, fwd);
    // Three cases: long sleeves cover both parts, short sleeves only the upper arm, and neither
    // leaves the arm bare. Shirtless overrides them all, which matters because sleeves defaults to
    // true.
    bool bareArms = kind.shirtless || (!kind.shortSleeves && !kind.sleeves);
    int upperZone = bareArms ? Skin : Shirt;
    f.Add(Capsule(p0, p1, 0.068f * k, 0.052f * k, shoulder, upperZone, 0.035f));
    f.Add(
        Capsule(p1, p2, 0.05f * k, 0.04f * k, elbow, kind.sleeves && !kind.shirtless ? Shirt : Skin, 0.02f));
    // Hands grow with thick limbs but do not shrink with thin ones: limbs 0.82 gives a factor of
    // 1, limbs 1.45 gives 1.305.
    float hk = 1.25f * s.scale * std::max(1.0f, s.limbs * 0.9f);
    glm::vec3 palm = p2 + dir * 0.05f * hk;
    f.Add(Capsule(p2 + dir * 0.01f * hk, palm, 0.034f * hk, 0.036f * hk, hand, Skin, 0.02f));
    for (int i = -1; i <= 1; ++i) {
        // Three fingers fan out sideways from the palm and curl forward; the thumb is added after
        // the loop.
        glm::vec3 root = palm + dir * 0.02f * hk + across * (float(i) * 0.022f * hk);
        glm::vec3 tip = root + (dir * 0.075f + fwd * 0.035f) * hk;
        f.Add(Capsule(root, tip, 0.016f * hk, 0.011f * hk, hand, Skin, 0.012f));
    }
    f.Add(Capsule(p2 + dir * 0.03f * hk + fwd * 0.025f * hk, p2 + (dir * 0.08f + fwd * 0.055f) * hk,
                  0.015f * hk, 0.011f * hk, hand, Skin, 0.012f));
}

void AddLeg(Field& f, const Rig& rig, const ZombieKind& kind, int side) {
    float k = kind.shape.scale * kind.shape.limbs;
    int upper = side > 0 ? UpperLegL : UpperLegR, lower = upper + 1, foot = upper + 2;
    glm::vec3 p0 = rig.BindPosition(upper), p1 = rig.BindPosition(lower), p2 = rig.BindPosition(foot);
    f.Add(Capsule(p0, p1, 0.097f * k, 0.07f * k, upper, kind.skirt ? Skin : Pants, 0.04f));
    // Shorts bare only the lower leg, a skirt bares both parts.
    f.Add(Capsule(p1, p2 + glm::vec3(0, 0.02f, 0), 0.066f * k, 0.05f * k, lower,
                  kind.shorts || kind.skirt ? Skin : Pants, 0.03f));
    float fk = kind.shape.scale;
    // Shoes follow the body's scale but not limb thickness. At scale 1 the centre is at height
    // 0.05 with a half height of 0.048, which puts the sole close to the ground.
    f.Add(Box(p2 + glm::vec3(0, -0.03f, 0.06f) * fk, glm::vec3(0.056f, 0.048f, 0.13f) * fk, 0.04f * fk, foot,
              Shoes, 0.03f));
}

} // namespace

Field ZombieField(const Rig& rig, const ZombieKind& kind) {
    Field f;
    AddTorso(f, rig, kind);
    AddHead(f, rig, kind);
    for (int side : {1, -1}) {
        AddArm(f, rig, kind, side);
        AddLeg(f, rig, kind, side);
    }
    return f;
}

} // namespace artgen
