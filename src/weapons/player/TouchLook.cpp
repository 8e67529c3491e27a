/*
 * Turns drags into a target rotation and eases the view towards it. StartDrag records the touch
 * point and the starting angles, and UpdateDrag computes the target from those each time, so
 * errors do not add up over a drag. OnUpdate moves the view while the finger is down and freezes
 * it on release.
 */
#include "weapons/player/TouchLook.h"

#include "battle/flow/BattleFlow.h"
#include "data/UserData.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Input.h"
#include "engine/scene/Transform.h"
#include "weapons/player/Player.h"

#include <algorithm>
#include <cmath>

namespace Grimhollow {

namespace {
// A saved value of 5 gives 0.5; values from 10 up give 1.
float Sensitivity() {
    return std::clamp(float(UserData::TouchSensitivity().Value()) / 10.0f, 0.0f, 1.0f);
}

float Dpi() {
    return float(engine::Input::Get().WindowWidth()) / engine::DeviceInfo::ScreenWidthInches;
}
} // namespace

void TouchLook::OnStart() {
    desiredRotation = transform().LocalRotation();
}

float TouchLook::FoldIntoLimits(float angle, float min, float max) {
    // Euler angles may read -10 as 350, which is past 60.5 and so becomes -10 again.
    if (angle > max + LimitTolerance) {
        return angle - 360;
    }
    if (angle < min - LimitTolerance) {
        return angle + 360;
    }
    return angle;
}

void TouchLook::StartDrag(glm::vec2 position) {
    isStartRotate = true;
    startTouchPosition = position;
    glm::vec3 angles = transform().LocalEulerAngles();
    startRotationAngles = {FoldIntoLimits(angles.x, minPitch, maxPitch),
                           FoldIntoLimits(angles.y, minYaw, maxYaw), angles.z};
}

float TouchLook::SimplifyAngle(float angle, float minYaw, float maxYaw) {
    while (angle >= 360) {
        // With a limit of 60, an angle of 400 is within 60 + 360 and snaps to 60; 500 becomes 140
        // and is clamped below.
        angle = maxYaw + 360 >= angle ? maxYaw : angle - 360;
    }
    while (angle <= -360) {
        angle = minYaw - 360 <= angle ? minYaw : angle + 360;
    }
    return std::clamp(angle, minYaw, maxYaw);
}

void TouchLook::UpdateDrag(glm::vec2 position) {
    float gain = defaultAnglePerInch * Sensitivity();
    glm::vec2 inches = (position - startTouchPosition) / Dpi();
    float yaw = SimplifyAngle(startRotationAngles.y + inches.x * gain, minYaw, maxYaw);
    // Screen y grows downwards: dragging up looks up.
    float pitch = std::clamp(startRotationAngles.x + inches.y * gain, minPitch, maxPitch);
    // While the game is stopped a drag sets no new target.
    if (engine::Time::Scale() != 0) {
        // Yaw is applied after pitch, about the upright axis, so the view gets no roll.
        desiredRotation =
            glm::quat(glm::radians(glm::vec3(0, yaw, 0))) * glm::quat(glm::radians(glm::vec3(pitch, 0, 0)));
    }
}

void TouchLook::OnUpdate() {
    engine::Transform& view = transform();
    if (isStartRotate) {
        // The cap keeps a long frame from overshooting: 0.3 s at rate 5 would give 1.5.
        float t = std::min(smoothFactor * engine::Time::UnscaledDelta(), 1.0f);
        view.SetLocalRotation(glm::slerp(view.LocalRotation(), desiredRotation, t));
    }
    for (const auto& event : engine::Input::Get().Events()) {
        if ((event.type == engine::InputEventType::PointerUp ||
             event.type == engine::InputEventType::PointerCancel) &&
            event.pointerId == 0) {
            isStartRotate = false;
            // The view stops where it is, and so does the target: a still view is not turning fast.
            desiredRotation = view.LocalRotation();
        }
    }
}

bool TouchLook::IsFastRotating() const {
    glm::quat current = transform().LocalRotation();
    if (current == desiredRotation) {
        return false;
    }
    // A quaternion and its negative are the same rotation, hence the absolute value; the dot
    // product is the cosine of half the angle.
    float dot = std::min(std::abs(glm::dot(current, desiredRotation)), 1.0f);
    return glm::degrees(2 * std::acos(dot)) >= FastRotationAngle;
}

void TouchLook::Reset(ResetMode /*mode*/) {
    auto* player = Player::Instance();
    auto* flow = BattleFlow::Instance();
    if (player != nullptr && player->gameMode == Tolvane::GameDefine::EGameMode::Goldrush &&
        flow != nullptr && flow->isInBattle) {
        return;
    }
    isStartRotate = false;
    transform().SetLocalRotation({1, 0, 0, 0});
    // The target is reset too, or IsFastRotating could report a turn in a still view.
    desiredRotation = {1, 0, 0, 0};
}

} // namespace Grimhollow
