/*
 * Builds a joint hierarchy, poses it and samples poses into animation clips. A pose holds
 * parent-relative transforms indexed like the rig's joints; Globals composes them into model
 * space, and the two-bone solver reads those globals and writes local rotations back into the
 * pose. Sample calls a pose function once a frame and turns the results into keys. A parent must
 * be added before its children, because Globals fills its result in one forward pass.
 */
#include "Rig.hpp"
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace artgen {
namespace {

// The columns are dir, the part of ref square to it, and their cross product. A ref almost
// parallel to dir leaves nothing to normalise, so +Z stands in for it.
glm::mat3 Frame(glm::vec3 dir, glm::vec3 ref) {
    dir = glm::normalize(dir);
    glm::vec3 r = ref - dir * glm::dot(ref, dir);
    r = glm::length(r) > 1e-6f ? glm::normalize(r) : glm::vec3(0, 0, 1);
    return glm::mat3(dir, r, glm::cross(dir, r));
}

// The rotation that turns the rest frame (restDir, restRef) onto (dir, ref).
glm::quat Aim(glm::vec3 restDir, glm::vec3 restRef, glm::vec3 dir, glm::vec3 ref) {
    // The frames are orthonormal, so the transpose is the inverse: the product first undoes the
    // rest frame, then applies the wanted one.
    return glm::normalize(glm::quat_cast(Frame(dir, ref) * glm::transpose(Frame(restDir, restRef))));
}

glm::quat GlobalRotation(const glm::mat4& m) {
    return glm::normalize(glm::quat_cast(glm::mat3(m)));
}

} // namespace

glm::quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1));
}

float Smooth(float a, float b, float t) {
    float x = std::clamp((t - a) / (b - a), 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

int Rig::Add(const std::string& name, int parent, glm::vec3 offset) {
    joints.push_back(Joint{name, parent, offset});
    return int(joints.size()) - 1;
}

int Rig::Find(const std::string& name) const {
    // The first match wins when names repeat.
    for (size_t i = 0; i < joints.size(); ++i)
        if (joints[i].name == name)
            return int(i);
    return -1;
}

glm::vec3 Rig::BindPosition(int joint) const {
    glm::vec3 p(0.0f);
    // Plain addition is enough because the bind pose has identity rotations: offsets of 1.0 and
    // 0.5 along Y put the second joint at 1.5.
    for (int j = joint; j >= 0; j = joints[j].parent)
        p += joints[j].translation;
    return p;
}

Pose Rig::BindPose() const {
    Pose pose;
    for (const Joint& j : joints) {
        pose.translation.push_back(j.translation);
        pose.rotation.push_back(glm::quat(1, 0, 0, 0));
    }
    return pose;
}

std::vector<glm::mat4> Rig::Globals(const Pose& pose) const {
    std::vector<glm::mat4> g(joints.size());
    for (size_t j = 0; j < joints.size(); ++j) {
        glm::mat4 local =
            glm::translate(glm::mat4(1.0f), pose.translation[j]) * glm::toMat4(pose.rotation[j]);
        g[j] = joints[j].parent < 0 ? local : g[joints[j].parent] * local;
    }
    return g;
}

void Rig::SolveTwoBone(Pose& pose, int upper, glm::vec3 target, glm::vec3 pole, glm::quat endRotation,
                       glm::vec3 restRef) const {
    // The chain must occupy three consecutive joint indices, and upper needs a parent, whose
    // rotation is read below.
    int mid = upper + 1, end = upper + 2;
    std::vector<glm::mat4> g = Globals(pose);
    glm::vec3 hip = glm::vec3(g[upper][3]);
    float a = glm::length(joints[mid].translation), b = glm::length(joints[end].translation);
    glm::vec3 toTarget = target - hip;
    // Stopping just short of full reach keeps a real triangle: two 0.4 bones with a target 1.0
    // away use 0.798.
    float c = std::clamp(glm::length(toTarget), 0.02f, a + b - 0.002f);
    glm::vec3 dir = glm::normalize(toTarget);
    glm::vec3 bend = pole - dir * glm::dot(pole, dir);
    bend = glm::length(bend) > 1e-6f ? glm::normalize(bend) : glm::vec3(0, 0, 1);
    // The law of cosines gives the angle between the upper bone and the target line: with a, b and
    // c all 0.4, cosA is 0.5, or 60 degrees.
    float cosA = std::clamp((a * a + c * c - b * b) / (2.0f * a * c), -1.0f, 1.0f);
    glm::vec3 knee = hip + a * (cosA * dir + std::sqrt(1.0f - cosA * cosA) * bend);
    glm::vec3 foot = hip + dir * c;
    glm::quat parent = GlobalRotation(g[joints[upper].parent]);
    glm::quat upperRot = Aim(glm::normalize(joints[mid].translation), restRef, knee - hip, pole);
    glm::quat midRot = Aim(glm::normalize(joints[end].translation), restRef, foot - knee, pole);
    // The solved rotations are in model space, so each has its parent's removed. The mid and end
    // joints use the new rotations, since g still describes the pose before the solve.
    pose.rotation[upper] = glm::normalize(glm::inverse(parent) * upperRot);
    pose.rotation[mid] = glm::normalize(glm::inverse(upperRot) * midRot);
    pose.rotation[end] = glm::normalize(glm::inverse(midRot) * endRotation);
}

Clip Rig::Sample(const std::string& name, float duration, const std::function<Pose(float)>& pose,
                 const std::vector<int>& moving, float fps) const {
    Clip clip{name, {}, {}};
    // At least one frame keeps the division below valid. Both ends get a key, so 0.5 s at 30 fps
    // makes 15 frames and 16 keys.
    int frames = std::max(1, int(std::lround(duration * fps)));
    for (size_t j = 0; j < joints.size(); ++j)
        clip.tracks.push_back(Track{int(j), false, {}, {}});
    for (int j : moving)
        clip.tracks.push_back(Track{j, true, {}, {}});
    for (int f = 0; f <= frames; ++f) {
        float t = duration * float(f) / float(frames);
        Pose p = pose(t);
        for (Track& track : clip.tracks) {
            track.times.push_back(t);
            if (track.translation) {
                track.values.push_back(glm::vec4(p.translation[track.joint], 0.0f));
                continue;
            }
            glm::quat q = glm::normalize(p.rotation[track.joint]);
            glm::vec4 v(q.x, q.y, q.z, q.w);
            // Keep neighbouring keys in one hemisphere so linear interpolation takes the short way.
            if (!track.values.empty() && glm::dot(v, track.values.back()) < 0.0f)
                v = -v;
            track.values.push_back(v);
        }
    }
    return clip;
}

} // namespace artgen
