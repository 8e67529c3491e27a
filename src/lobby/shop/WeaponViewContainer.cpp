/*
 * Turns pointer events into the rotation of two pivots, xAxis for yaw and yAxis for pitch. OnDrag
 * leaves a step in EulerAngle, and OnLateUpdate takes it up, smooths it and applies it, so input
 * and rotation meet in that one field. At rest the same update sways the yaw pivot instead.
 * Closing inspection runs ResetRotation, and isTransitioning holds the sway back until both pivots
 * are level again.
 */
#include "lobby/shop/WeaponViewContainer.h"

#include "engine/core/Time.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiSystem.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Grimhollow {

namespace {

constexpr float Depth = -150; ///< the drag plane's distance, in reference pixels: 150 of drag turn a radian
constexpr float Degrees = 57.295776f; ///< per radian
constexpr float Smoothing = 0.075f;   ///< share of a step taken each frame: the inertia
constexpr float ReturnSeconds = 0.4f;

float PingPong(float t, float length) {
    float m = std::fmod(t, 2 * length);
    return length - std::abs(m - length);
}

// Eases in and out: from 0 to -40 at t = 0.25 the weight is 0.15625, which gives -6.25 rather than
// -10.
float SmoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    t = -2 * t * t * t + 3 * t * t;
    return to * t + from * (1 - t);
}

} // namespace

void WeaponViewContainer::OpenInspectionMode() {
    isInspecting = true;
    if (closePrompt) {
        closePrompt->SetActive(true);
    }
    OnOpenWeaponInspection.Emit();
}

void WeaponViewContainer::CloseInspectionMode() {
    isInspecting = false;
    if (closePrompt) {
        closePrompt->SetActive(false);
    }
    OnCloseWeaponInspection.Emit();
    if (gameObject().ActiveInHierarchy()) {
        Run(ResetRotation(ReturnSeconds));
    }
}

void WeaponViewContainer::EnableTouchDetect(bool flag) {
    touchDetect_ = flag;
}

void WeaponViewContainer::ShowModel(const std::string& path) {
    if (!yAxis || path == shownPath_) {
        return;
    }
    shownPath_ = path;
    for (const auto& child : yAxis->gameObject().Children()) {
        engine::GameObject::Destroy(*child);
    }
    // Emptied before loading, so a prefab that fails to load leaves no model and drags are
    // ignored.
    WeaponModel3D = {};
    if (auto* model = engine::World::Get().Instantiate(path, yAxis.Get())) {
        WeaponModel3D = engine::Ref<engine::GameObject>(*model);
    }
}

// Works on 0 to 360 degrees with a negative lower limit: for -20 to 20, 330 becomes 340 and 30
// becomes 20, while 350 stays.
float WeaponViewContainer::ClampAngle(float angle, float from, float to) {
    if (angle < 0) {
        angle += 360;
    }
    return angle > 180 ? std::max(angle, from + 360) : std::min(angle, to);
}

float WeaponViewContainer::PixelsPerUnit() const {
    // Drags are measured in the canvas's reference pixels, so one swipe across the picture turns the
    // gun alike on a small window and on a wide one.
    auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    return scale > 0 ? scale : 1.0f;
}

glm::vec3 WeaponViewContainer::Centred(const engine::PointerData& data) const {
    auto& ui = engine::UiSystem::Get();
    float scale = PixelsPerUnit();
    // Window y grows downwards; the drag maths reads y up, as the view's pitch does.
    return {(data.position.x - float(ui.WindowWidth() / 2)) / scale,
            (float(ui.WindowHeight() / 2) - data.position.y) / scale, Depth};
}

void WeaponViewContainer::OnPointerDown(const engine::PointerData& data) {
    onPointerDownPos = glm::vec3(data.position / PixelsPerUnit(), 0);
}

void WeaponViewContainer::OnPointerUp(const engine::PointerData& data) {
    if (!touchDetect_) {
        return;
    }
    if (!isInspecting) {
        OpenInspectionMode();
    } else if (glm::distance(onPointerDownPos, glm::vec3(data.position / PixelsPerUnit(), 0)) <
               minDragDistanceThreshold) {
        CloseInspectionMode();
    }
}

void WeaponViewContainer::OnBeginDrag(const engine::PointerData& data) {
    if (isInspecting && WeaponModel3D) {
        BeginDragPos = Centred(data);
    }
}

void WeaponViewContainer::OnDrag(const engine::PointerData& data) {
    if (!isInspecting || !WeaponModel3D) {
        return;
    }
    DraggingPos = Centred(data);
    // A drag of 15 to the right gives 15 / -150 of a radian, about -5.7 degrees of yaw. The clamp
    // limits what one event can add, not the total turn.
    float yaw = std::clamp((DraggingPos.x - BeginDragPos.x) / Depth * Degrees, -10.0f, 10.0f);
    float pitch = std::clamp((BeginDragPos.y - DraggingPos.y) / Depth * Degrees, -5.0f, 5.0f);
    EulerAngle = {0, yaw, pitch};
    // The next step is measured from here; otherwise the way already covered would be turned
    // again.
    BeginDragPos = DraggingPos;
}

void WeaponViewContainer::OnLateUpdate() {
    if (!xAxis || !yAxis) {
        return;
    }
    if (!isInspecting) {
        if (!isTransitioning) {
            timer += engine::Time::UnscaledDelta();
            xAxis->SetLocalEulerAngles({0, SmoothStep(0, -40, PingPong(timer * autoRotateSpeed, 1)), 0});
        }
        return;
    }
    // The target is cleared once read, so with no new drag the turn dies away by 7.5% a frame: a
    // step of 10 degrees turns 0.75, then about 0.69, and in the end adds up to about 10.
    EulerAngleY = glm::mix(EulerAngleY, EulerAngle.y, Smoothing);
    EulerAngle.y = 0;
    EulerAngleZ = glm::mix(EulerAngleZ, EulerAngle.z, Smoothing);
    EulerAngle.z = 0;
    xAxis->SetLocalRotation(xAxis->LocalRotation() * glm::quat(glm::radians(glm::vec3(0, EulerAngleY, 0))));
    yAxis->SetLocalRotation(yAxis->LocalRotation() * glm::quat(glm::radians(glm::vec3(EulerAngleZ, 0, 0))));
    glm::vec3 world = yAxis->EulerAngles();
    yAxis->SetEulerAngles({ClampAngle(world.x, -20, 20), world.y, world.z});
}

engine::Routine WeaponViewContainer::ResetRotation(float duration) {
    isTransitioning = true;
    glm::quat fromX = xAxis ? xAxis->LocalRotation() : glm::quat(),
              fromY = yAxis ? yAxis->LocalRotation() : glm::quat();
    for (float percent = 0; percent < 1;) {
        percent = std::min(1.0f, percent + engine::Time::UnscaledDelta() / duration);
        if (xAxis && yAxis) {
            // A linear blend of quaternions shortens them, hence the normalising; glm takes w
            // first, so (1, 0, 0, 0) is no rotation.
            xAxis->SetLocalRotation(glm::normalize(glm::lerp(fromX, glm::quat(1, 0, 0, 0), percent)));
            yAxis->SetLocalRotation(glm::normalize(glm::lerp(fromY, glm::quat(1, 0, 0, 0), percent)));
        }
        co_await engine::NextFrame{};
    }
    isTransitioning = false;
    // The sway starts again at angle 0, where the blend has just left the pivot, so there is no
    // jump.
    timer = 0;
}

void WeaponViewContainer::OnDestroyed() {
    if (WeaponView3D) {
        engine::GameObject::Destroy(*WeaponView3D);
    }
}

} // namespace Grimhollow
