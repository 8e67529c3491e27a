#pragma once
#include "ZombieRig.hpp"
#include <utility>
#include <vector>

namespace artgen {

/// A zombie pose in the terms an animator thinks in; every field interpolates linearly, so a clip is a
/// list of these on a timeline. Angles in degrees, offsets in metres.
struct ZPose {
    glm::vec3 root{0.0f}; ///< Root motion: the whole body's travel.
    float rootYaw = 0.0f;
    glm::vec3 hips{0.0f};    ///< Offset of the hips from their bind place.
    glm::vec3 hipsRot{0.0f}; ///< Pitch (forward +), yaw (left +), roll.
    glm::vec3 spine{0.0f};   ///< Per spine joint, three of them.
    glm::vec3 neck{0.0f}, head{0.0f};
    struct Arm {
        float fwd = 10.0f, out = 0.0f, twist = 0.0f, elbow = 10.0f;
        glm::vec3 wrist{0.0f};
    } arm[2]; ///< 0 left, 1 right.
    struct Leg {
        glm::vec3 foot{0.0f}; ///< Offset of the ankle from its bind place, root space.
        float pitch = 0.0f;   ///< Toe down +.
        float knee = 0.0f;    ///< Knee turned outwards, degrees.
    } leg[2];
};

ZPose Mix(const ZPose& a, const ZPose& b, float t);
/// Eased interpolation between timed keys.
ZPose Timeline(const std::vector<std::pair<float, ZPose>>& keys, float t);
/// Turns a ZPose into joint transforms, solving the legs so the ankles land where asked.
Pose Realise(const Rig& rig, const ZPose& z);

} // namespace artgen
