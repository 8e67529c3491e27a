#pragma once

#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

namespace engine {

class Transform;

/// Ready-made tweens of a transform, targeted at it: they die with it and Tweens::CancelTarget(transform)
/// stops them.
class TransformTweens {
public:
    static Tween Scale(Transform& transform, glm::vec3 to, float seconds);
    static Tween Scale(Transform& transform, float to, float seconds) {
        return Scale(transform, glm::vec3(to), seconds);
    }
    static Tween LocalMove(Transform& transform, glm::vec3 to, float seconds);
    /// The local height alone (a panel sliding in).
    static Tween LocalMoveY(Transform& transform, float to, float seconds);
    static Tween Move(Transform& transform, glm::vec3 to, float seconds);
    static Tween LocalRotate(Transform& transform, glm::quat to, float seconds);
};

} // namespace engine
