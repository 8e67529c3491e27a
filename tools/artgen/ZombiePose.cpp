/*
 * Turns sparse keyed poses into joint transforms for the zombie skeleton. Timeline picks the two
 * keys around a time and blends them through Mix, and Realise takes one such pose and writes it
 * over the rig's bind pose. Spine, head and arms are set directly as joint rotations, while the
 * legs are solved last, from ankle targets, because they need the finished root and hips.
 */
#include "ZombiePose.hpp"
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace artgen {

// Blends field by field, so a field added to ZPose must be added here or it falls back to its
// default. Angles do not wrap: halfway from 350 to 10 is 180, not 0.
ZPose Mix(const ZPose& a, const ZPose& b, float t) {
    auto m = [t](auto x, auto y) { return x + (y - x) * t; };
    ZPose o;
    o.root = m(a.root, b.root);
    o.rootYaw = m(a.rootYaw, b.rootYaw);
    o.hips = m(a.hips, b.hips);
    o.hipsRot = m(a.hipsRot, b.hipsRot);
    o.spine = m(a.spine, b.spine);
    o.neck = m(a.neck, b.neck);
    o.head = m(a.head, b.head);
    for (int i = 0; i < 2; ++i) {
        o.arm[i].fwd = m(a.arm[i].fwd, b.arm[i].fwd);
        o.arm[i].out = m(a.arm[i].out, b.arm[i].out);
        o.arm[i].twist = m(a.arm[i].twist, b.arm[i].twist);
        o.arm[i].elbow = m(a.arm[i].elbow, b.arm[i].elbow);
        o.arm[i].wrist = m(a.arm[i].wrist, b.arm[i].wrist);
        o.leg[i].foot = m(a.leg[i].foot, b.leg[i].foot);
        o.leg[i].pitch = m(a.leg[i].pitch, b.leg[i].pitch);
        o.leg[i].knee = m(a.leg[i].knee, b.leg[i].knee);
    }
    return o;
}

// Needs at least one key, in ascending time order. Times outside the range hold the first or last
// pose.
ZPose Timeline(const std::vector<std::pair<float, ZPose>>& keys, float t) {
    if (t <= keys.front().first)
        return keys.front().second;
    // With keys at 0, 1 and 3, t = 2 stops at i = 2 and blends keys 1 and 2. Two keys at the same
    // time make a jump, and that zero-length span is never eased.
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].first)
            return Mix(keys[i - 1].second, keys[i].second, Smooth(keys[i - 1].first, keys[i].first, t));
    return keys.back().second;
}

namespace {

// The rightmost factor acts first. Out and twist change sign with side, so equal values give
// mirrored arms.
glm::quat ArmRotation(int side, const ZPose::Arm& a) {
    float s = float(side);
    // Undo the bind spread so the arm hangs straight, then swing it forward and out.
    return glm::angleAxis(glm::radians(s * a.out), glm::vec3(0, 0, 1)) *
           glm::angleAxis(glm::radians(-a.fwd), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(s * a.twist), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(-s * kArmSpread), glm::vec3(0, 0, 1));
}

glm::quat ElbowRotation(int side, float bend) {
    // The hinge is tilted by the bind spread, which the shoulder's undo step turns back onto the X
    // axis.
    glm::vec3 hinge =
        glm::angleAxis(glm::radians(float(side) * kArmSpread), glm::vec3(0, 0, 1)) * glm::vec3(1, 0, 0);
    return glm::angleAxis(glm::radians(-bend), hinge);
}

} // namespace

Pose Realise(const Rig& rig, const ZPose& z) {
    Pose pose = rig.BindPose();
    pose.translation[Root] = z.root;
    pose.rotation[Root] = Euler(0, z.rootYaw, 0);
    pose.translation[Hips] += z.hips;
    pose.rotation[Hips] = Euler(z.hipsRot.x, z.hipsRot.y, z.hipsRot.z);
    for (int j : {Spine01, Spine02, Spine03})
        pose.rotation[j] = Euler(z.spine.x, z.spine.y, z.spine.z);
    pose.rotation[Neck] = Euler(z.neck.x, z.neck.y, z.neck.z);
    pose.rotation[Head] = Euler(z.head.x, z.head.y, z.head.z);
    for (int i = 0; i < 2; ++i) {
        // The +1 and +2 offsets rely on ZombieJoint listing each limb's joints consecutively.
        int side = i == 0 ? 1 : -1, shoulder = i == 0 ? ShoulderL : ShoulderR;
        pose.rotation[shoulder] = ArmRotation(side, z.arm[i]);
        pose.rotation[shoulder + 1] = ElbowRotation(side, z.arm[i].elbow);
        pose.rotation[shoulder + 2] =
            Euler(z.arm[i].wrist.x, z.arm[i].wrist.y * side, z.arm[i].wrist.z * side);
    }
    glm::quat rootRot = pose.rotation[Root];
    glm::mat4 rootM = glm::translate(glm::mat4(1.0f), z.root) * glm::toMat4(rootRot);
    glm::quat hipsWorld = rootRot * pose.rotation[Hips];
    for (int i = 0; i < 2; ++i) {
        int side = i == 0 ? 1 : -1, upper = i == 0 ? UpperLegL : UpperLegR;
        // Targets follow the root but not the hips, so feet stay planted while the hips sway or
        // dip.
        glm::vec3 target = glm::vec3(rootM * glm::vec4(rig.BindPosition(upper + 2) + z.leg[i].foot, 1.0f));
        // Knees point along the hips' forward axis, turned outwards by the same angle on each
        // side.
        glm::vec3 pole = hipsWorld * (glm::angleAxis(glm::radians(side * z.leg[i].knee), glm::vec3(0, 1, 0)) *
                                      glm::vec3(0, 0, 1));
        glm::quat foot = rootRot * Euler(z.leg[i].pitch, 0, 0);
        rig.SolveTwoBone(pose, upper, target, pole, foot, glm::vec3(0, 0, 1));
    }
    return pose;
}

} // namespace artgen
