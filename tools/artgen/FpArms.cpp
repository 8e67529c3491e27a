#include "Field.hpp"
#include "FpWeapon.hpp"
#include "Mesher.hpp"
#include "Noise.hpp"
#include <cmath>
#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>

namespace artgen {

// The arms' surface, built in the bind pose with the hands already closed round the weapon: the fingers
// have no bones, so their shape is the grip.

namespace {

enum Zone { Sleeve, SleeveCuff, Skin, Glove, GlovePad };

Blob Cap(glm::vec3 a, glm::vec3 b, float ra, float rb, int bone, int zone, float blend) {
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

struct FingerSpec {
    glm::vec3 knuckle; ///< Hand-local: x towards the index, y the back of the hand, z the fingers.
    float length[3];
    float radius;
};

const FingerSpec kFingers[4] = {{{0.025f, 0.0f, 0.082f}, {0.042f, 0.025f, 0.021f}, 0.0098f},
                                {{0.008f, 0.002f, 0.087f}, {0.046f, 0.028f, 0.022f}, 0.0102f},
                                {{-0.009f, 0.0f, 0.083f}, {0.043f, 0.026f, 0.021f}, 0.0097f},
                                {{-0.025f, -0.003f, 0.074f}, {0.034f, 0.021f, 0.019f}, 0.0088f}};

/// Palm surface is about 2 cm under the knuckle line; a held bar touches it there.
constexpr float kPalmDepth = 0.02f;

/// The joints of one finger, hand-local: wrapped round a bar, curled on a trigger, or loosely closed.
std::vector<glm::vec3> FingerJoints(const FingerSpec& f, const HandGrip& grip, bool index) {
    std::vector<glm::vec3> joints{f.knuckle};
    if (grip.radius > 0.0f && !(index && grip.trigger)) {
        // Round the bar: each joint at a growing angle about its axis, closing from the knuckle's
        // distance onto the bar's surface.
        glm::vec2 centre(-(kPalmDepth + grip.radius), 0.07f);
        glm::vec2 rel(f.knuckle.y - centre.x, f.knuckle.z - centre.y);
        float r = glm::length(rel), phi = std::atan2(rel.y, rel.x);
        float target = grip.radius + f.radius + 0.001f;
        for (float len : f.length) {
            phi += len / ((r + target) * 0.5f);
            r = target;
            joints.push_back({f.knuckle.x, centre.x + r * std::cos(phi), centre.y + r * std::sin(phi)});
        }
        return joints;
    }
    const float trigger[3] = {8.0f, 48.0f, 28.0f}, loose[3] = {40.0f, 60.0f, 35.0f};
    const float* curl = index && grip.trigger ? trigger : loose;
    float angle = 0.0f;
    for (int k = 0; k < 3; ++k) {
        angle += glm::radians(curl[k]);
        joints.push_back(joints.back() + f.length[k] * glm::vec3(0.0f, -std::sin(angle), std::cos(angle)));
    }
    return joints;
}

/// One gloved hand: knuckle pads over the glove's back, the fingers bare past their first joint
/// (the glove is cut there) so each finger reads on its own, a padded palm and a thumb.
void AddHand(Field& f, const HandPlace& place, glm::vec3 origin, int bone) {
    auto at = [&](glm::vec3 local) { return origin + place.wrist + place.frame * local; };
    auto cap = [&](glm::vec3 a, glm::vec3 b, float ra, float rb, int zone, float blend) {
        f.Add(Cap(at(a), at(b), ra, rb, bone, zone, blend));
    };
    // The glove's cuff: oval like the wrist it closes round, with a strap across it.
    for (float x : {0.009f, -0.009f}) {
        cap({x, -0.002f, -0.055f}, {x, -0.002f, 0.0f}, 0.0215f, 0.02f, Glove, 0.006f);
        cap({x, -0.002f, -0.042f}, {x, -0.002f, -0.032f}, 0.0235f, 0.0235f, GlovePad, 0.002f);
        cap({x, -0.004f, 0.0f}, {x, -0.004f, 0.02f}, 0.0185f, 0.018f, Glove, 0.01f);
    }
    cap({0.0f, -0.008f, 0.03f}, {0.0f, -0.008f, 0.068f}, 0.016f, 0.016f, Glove, 0.012f);
    for (const FingerSpec& finger : kFingers) {
        glm::vec3 base(finger.knuckle.x * 0.55f, -0.001f, 0.016f);
        cap(base, finger.knuckle, 0.0125f, 0.0125f, Glove, 0.01f);
        // The raised pad over each knuckle: what makes a fist read as a fist at a glance.
        glm::vec3 pad = finger.knuckle + glm::vec3(0.0f, 0.006f, -0.004f);
        cap(pad, pad, 0.0095f, 0.0095f, GlovePad, 0.004f);
    }
    // A padded panel over the back of the hand, darker than the leather round it: the hand's outline
    // from behind.
    for (float x : {0.011f, -0.011f})
        cap({x * 0.6f, 0.008f, 0.012f}, {x, 0.009f, 0.066f}, 0.0115f, 0.0115f, GlovePad, 0.006f);
    for (int i = 0; i < 4; ++i) {
        std::vector<glm::vec3> j = FingerJoints(kFingers[i], place.grip, i == 0);
        float r = kFingers[i].radius;
        cap(j[0], j[1], r, r * 0.95f, Glove, 0.004f);
        cap(j[1], j[2], r * 0.93f, r * 0.88f, Skin, 0.003f);
        cap(j[2], j[3], r * 0.86f, r * 0.78f, Skin, 0.003f);
    }
    // Thumb: the fleshy base on the palm side, then two phalanges in the grip's directions.
    glm::vec3 t0(0.019f, -0.012f, 0.012f), t1(0.04f, -0.022f, 0.04f);
    glm::vec3 t2 = t1 + glm::normalize(place.grip.thumb[0]) * 0.031f;
    glm::vec3 t3 = t2 + glm::normalize(place.grip.thumb[1]) * 0.026f;
    cap(t0, t1, 0.016f, 0.0125f, Glove, 0.01f);
    cap(t1, t2, 0.0118f, 0.0108f, Glove, 0.004f);
    cap(t2, t3, 0.0104f, 0.0092f, Skin, 0.003f);
}

/// Jacket sleeve with a turned-back cuff, a hand's breadth of bare wrist, and under it a forearm that is
/// oval (two bones side by side) and swells towards the elbow, so it never reads as a tube.
void AddArm(Field& f, glm::vec3 shoulder, glm::vec3 elbow, glm::vec3 wrist, glm::vec3 across, glm::vec3 back,
            int armBone) {
    int forearm = armBone + 1;
    glm::vec3 a = glm::normalize(wrist - elbow);
    float length = glm::length(wrist - elbow);
    glm::vec3 w = glm::normalize(across - a * glm::dot(across, a));
    glm::vec3 d = glm::normalize(back - a * glm::dot(back, a) - w * glm::dot(back, w));
    glm::vec3 end = wrist - a * 0.012f;
    f.Add(Cap(elbow + w * 0.007f, end + w * 0.009f, 0.035f, 0.0195f, forearm, Skin, 0.012f));
    f.Add(Cap(elbow - w * 0.007f, end - w * 0.009f, 0.034f, 0.0185f, forearm, Skin, 0.012f));
    f.Add(Cap(elbow + a * 0.03f + d * 0.004f + w * 0.005f, elbow + a * (0.55f * length) + w * 0.005f, 0.034f,
              0.024f, forearm, Skin, 0.02f));
    glm::vec3 sleeveEnd = wrist - a * 0.078f, cuffStart = sleeveEnd - a * 0.03f;
    f.Add(Cap(shoulder, elbow, 0.058f, 0.05f, armBone, Sleeve, 0.02f));
    f.Add(Cap(elbow, cuffStart, 0.05f, 0.039f, forearm, Sleeve, 0.02f));
    f.Add(Cap(cuffStart, sleeveEnd, 0.0435f, 0.0425f, forearm, SleeveCuff, 0.003f));
    // Folds where the cloth bunches: at the crook of the elbow and above the cuff.
    for (float at : {0.06f, 0.3f}) {
        glm::vec3 c = elbow + a * (at * length) + d * 0.004f;
        float r = 0.052f - 0.022f * at;
        f.Add(Cap(c, c + a * 0.012f, r, r, forearm, Sleeve, 0.012f));
    }
}

glm::vec3 ZoneColor(int zone, float n) {
    switch (zone) {
    case Sleeve:
        return glm::vec3(0.31f, 0.34f, 0.22f) * (0.85f + 0.25f * n);
    case SleeveCuff:
        return glm::vec3(0.22f, 0.24f, 0.15f) * (0.9f + 0.15f * n);
    case Skin:
        return glm::vec3(0.8f, 0.56f, 0.42f) * (0.92f + 0.12f * n);
    case Glove:
        return glm::vec3(0.66f, 0.54f, 0.38f) * (0.88f + 0.2f * n);
    default:
        return glm::vec3(0.5f, 0.44f, 0.37f) * (0.9f + 0.2f * n);
    }
}

} // namespace

Mesh ArmsMesh(const std::vector<ArmBind>& arms) {
    Field f;
    for (const ArmBind& arm : arms) {
        AddArm(f, arm.shoulder, arm.elbow, arm.wrist, arm.hand.frame[0], arm.hand.frame[1], arm.bone);
        AddHand(f, arm.hand, arm.origin, arm.bone + 2);
    }
    Mesh m = Polygonise(f, 0.0036f, 7000);
    BindToBlobs(m, f, 0.008f);
    for (Vertex& v : m.vertices) {
        int zone = f.blobs[size_t(f.Nearest(v.position))].zone;
        glm::vec3 c = ZoneColor(zone, ValueNoise(v.position * 60.0f, 5));
        v.color = glm::vec4(Lin(c * std::pow(Occlusion(f, v.position, v.normal), 0.8f)), 1.0f);
    }
    return m;
}

HandPlace PlaceHand(const HandGrip& grip, bool right) {
    glm::vec3 x = glm::normalize(grip.axis);
    glm::vec3 z = glm::normalize(grip.fingers - x * glm::dot(grip.fingers, x));
    // A right hand's axes are right-handed; the left hand is its mirror image.
    glm::vec3 y = right ? glm::cross(z, x) : glm::cross(x, z);
    HandPlace p;
    p.frame = glm::mat3(x, y, z);
    p.grip = grip;
    // The bar's axis runs under the middle finger's knuckle, `kPalmDepth` plus its radius under the palm.
    glm::vec3 barLocal(kFingers[1].knuckle.x, -(kPalmDepth + grip.radius), 0.07f);
    p.wrist = grip.at - p.frame * barLocal;
    return p;
}

glm::vec3 Lin(glm::vec3 c) {
    return glm::pow(c, glm::vec3(2.2f));
}

} // namespace artgen
