/*
 * Builds a parabola from a start, a rise and an end, and reads positions off it by flight time.
 */
#include "battle/boss/BallisticArc.h"

#include <algorithm>
#include <cmath>

namespace Grimhollow {

BallisticArc BallisticArc::Between(glm::vec3 start, glm::vec3 end, float height, float gravity) {
    BallisticArc arc;
    arc.startPos = start;
    arc.endPos = end;
    arc.gravity = gravity;
    float apex = start.y + height;
    float up = std::sqrt(2 * height / gravity);
    float down = std::sqrt(2 * std::max(0.0f, apex - end.y) / gravity);
    arc.duration = up + down;
    if (arc.duration <= 0) {
        return arc; // no height and no drop: the end is reached at once
    }
    // The upward speed equals gravity times the rise time: height 5 at gravity 10 rises for 1 s,
    // so 5 / 1 + 10 * 1 / 2 = 10.
    arc.v0 = {(end.x - start.x) / arc.duration, up > 0 ? height / up + gravity * up / 2 : 0,
              (end.z - start.z) / arc.duration};
    return arc;
}

glm::vec3 BallisticArc::At(float t) const {
    t = std::clamp(t, 0.0f, duration);
    return startPos + v0 * t - glm::vec3(0, gravity * t * t / 2, 0);
}

} // namespace Grimhollow
