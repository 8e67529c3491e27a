/*
 * Moves the transform along a parabola that JumpTo works out in full beforehand. JumpTo enables
 * the component, OnUpdate waits for the animation event before it moves anything, and landing
 * disables the component again, which tells Zombie's state machine that the jump is over.
 */
#include "battle/zombie/JumpAction.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Grimhollow {

void JumpAction::OnCreated() {
    OnEvent("JumpStart", [this](int) { JumpStart(); });
}

void JumpAction::JumpTo(glm::vec3 point) {
    startPos = transform().Position();
    endPos = point;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(point + glm::vec3(0, 1, 0), {0, -1, 0}, hit, 2, roadMask)) {
        endPos = hit.point;
    }
    float apex = startPos.y + height;
    // Rise and fall are timed apart, as the landing may be higher or lower than the start. With
    // height 2 and gravity 9.8 the rise takes about 0.64 s, and level ground doubles that to 1.28
    // s.
    float up = std::sqrt(2 * (apex - startPos.y) / gravity);
    float down = std::sqrt(2 * std::max(apex - endPos.y, 0.0f) / gravity);
    duration = up + down;
    v0 = {(endPos.x - startPos.x) / duration, (apex - startPos.y) / up + up * gravity / 2,
          (endPos.z - startPos.z) / duration};
    time = 0;
    start = false;
    SetEnabled(true);
}

void JumpAction::OnUpdate() {
    if (!start) {
        return;
    }
    time += engine::Time::Delta();
    if (time >= duration) {
        SetEnabled(false);
    }
    // Clamping makes the last frame land on endPos even when the frame time overshoots the flight.
    float t = std::clamp(time, 0.0f, duration);
    transform().SetPosition(startPos + v0 * t - glm::vec3(0, gravity * t * t / 2, 0));
}

} // namespace Grimhollow
