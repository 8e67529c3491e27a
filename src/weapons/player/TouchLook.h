#pragma once

#include "battle/wave/IResetable.h"
#include "engine/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Grimhollow {

/// Turns the view by dragging: the turn is proportional to the drag in inches (the window counts as a
/// screen six inches wide, so it feels the same at every size), scaled by the saved sensitivity,
/// clamped to the scene's limits and eased towards while the finger is down. Angles in degrees.
class TouchLook : public engine::Component, public IResetable {
public:
    /// The view lags its target by at least this many degrees while turning fast.
    static constexpr float FastRotationAngle = 5;
    /// Degrees by which a start angle may lie past a limit and still count as at it: Euler angles read
    /// back from a rotation land a hair beyond the limit the view was clamped to.
    static constexpr float LimitTolerance = 0.5f;

    float defaultAnglePerInch = 60; ///< degrees for an inch of drag at full sensitivity
    float smoothFactor = 5;         ///< easing rate towards the target, per real second
    float minPitch = -30, maxPitch = 30;
    float minYaw = -60, maxYaw = 60;
    glm::vec2 startTouchPosition{0};
    glm::vec3 startRotationAngles{0};
    glm::quat desiredRotation{1, 0, 0, 0};
    bool isStartRotate = false;

    /// The pointer went down on the look area (window pixels).
    void StartDrag(glm::vec2 position);
    /// It moved.
    void UpdateDrag(glm::vec2 position);
    bool IsFastRotating() const;
    /// The yaw folding of a drag: whole turns taken off, snapping to the limit they passed.
    static float SimplifyAngle(float angle, float minYaw, float maxYaw);
    /// Looks straight ahead, except inside a running goldrush battle.
    void Reset(ResetMode mode) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    /// One turn at most, into the range of the limits.
    static float FoldIntoLimits(float angle, float min, float max);
};

} // namespace Grimhollow
