#pragma once

#include "engine/animation/AnimationClip.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

// Time and angle helpers shared by the animator's sources; not part of the engine's interface.
namespace engine::animator_time {

inline double Fraction(double normalized) {
    return normalized - std::floor(normalized);
}

/// Seconds into the clip at a normalised time of its state.
inline float ClipTime(const AnimationClip& clip, bool loop, double normalized) {
    double t = loop ? Fraction(normalized) : std::clamp(normalized, 0.0, 1.0);
    return float(t * clip.Length());
}

/// Into -pi..pi.
inline float WrapAngle(float radians) {
    return std::remainder(radians, glm::two_pi<float>());
}

/// The angle of `rotation` about the unit axis `axis` (its twist).
inline float TwistAngle(glm::quat rotation, glm::vec3 axis) {
    return WrapAngle(2 *
                     std::atan2(glm::dot(glm::vec3(rotation.x, rotation.y, rotation.z), axis), rotation.w));
}

} // namespace engine::animator_time
