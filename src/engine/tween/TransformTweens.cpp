/*
 * Builds tweens that move, scale or rotate a transform by pairing one of its getters with the
 * matching setter. The getter runs when the tween starts and fixes the value it leaves from; the
 * setter then runs at each step with a value interpolated from there towards `to`.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/scene/Transform.h"

namespace engine {

// The lambdas hold a plain pointer: the tween is targeted at the transform and never steps after it died.

Tween TransformTweens::Scale(Transform& transform, glm::vec3 to, float seconds) {
    Transform* t = &transform;
    return Tween::To([t] { return t->LocalScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); }, to,
                     seconds)
        .WithTarget(transform);
}

Tween TransformTweens::LocalMove(Transform& transform, glm::vec3 to, float seconds) {
    Transform* t = &transform;
    return Tween::To([t] { return t->LocalPosition(); }, [t](const glm::vec3& v) { t->SetLocalPosition(v); },
                     to, seconds)
        .WithTarget(transform);
}

// Each step reads the position afresh and replaces y alone, so x and z can be changed by other
// code while this tween runs.
Tween TransformTweens::LocalMoveY(Transform& transform, float to, float seconds) {
    Transform* t = &transform;
    return Tween::To([t] { return t->LocalPosition().y; },
                     [t](const float& y) {
                         glm::vec3 position = t->LocalPosition();
                         position.y = y;
                         t->SetLocalPosition(position);
                     },
                     to, seconds)
        .WithTarget(transform);
}

Tween TransformTweens::Move(Transform& transform, glm::vec3 to, float seconds) {
    Transform* t = &transform;
    return Tween::To([t] { return t->Position(); }, [t](const glm::vec3& v) { t->SetPosition(v); }, to,
                     seconds)
        .WithTarget(transform);
}

// Interpolate uses slerp for quaternions, so with linear easing the rotation turns at an even
// rate.
Tween TransformTweens::LocalRotate(Transform& transform, glm::quat to, float seconds) {
    Transform* t = &transform;
    return Tween::To([t] { return t->LocalRotation(); }, [t](const glm::quat& q) { t->SetLocalRotation(q); },
                     to, seconds)
        .WithTarget(transform);
}

} // namespace engine
