#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerHandlers.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace engine {
class RenderTexture;
}

namespace Grimhollow {

/// A gun's turning 3D model, drawn by its own camera into a picture the screen shows. At rest the model
/// sways; a tap opens inspection, in which a drag turns it about its vertical axis and tilts it within
/// limits, with inertia; a tap without a drag closes inspection and the model eases back to rest.
class WeaponViewContainer : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler {
public:
    engine::Ref<engine::GameObject> WeaponView3D; ///< the camera rig, destroyed with the container
    engine::Ref<engine::GameObject> WeaponModel3D;
    engine::Ref<engine::GameObject> closePrompt;
    engine::Ref<engine::Transform> xAxis, yAxis; ///< yaw and pitch pivots; the model hangs under yAxis
    /// The picture the view's camera draws into; the screen's image shows it.
    std::shared_ptr<engine::RenderTexture> texture;

    glm::vec3 EulerAngle{0, 3, 0};
    /// Reference pixels (of the 1280×720 canvas) a tap may move and still close inspection. The scene
    /// sets what a finger needs: it jitters a few pixels even when held still.
    float minDragDistanceThreshold = 0.05f;
    /// Swings (0° to -40° or back) per second at rest; the scene sets a calm value.
    float autoRotateSpeed = 20;

    engine::Signal<> OnOpenWeaponInspection, OnCloseWeaponInspection;

    bool IsInspecting() const { return isInspecting; }
    void OpenInspectionMode();
    void CloseInspectionMode();
    void EnableTouchDetect(bool flag);
    bool TouchDetect() const { return touchDetect_; }
    /// Replaces the model under the pitch pivot with the prefab at `path`.
    void ShowModel(const std::string& path);
    static float ClampAngle(float angle, float from, float to);

    void OnPointerDown(const engine::PointerData& data) override;
    void OnPointerUp(const engine::PointerData& data) override;
    void OnBeginDrag(const engine::PointerData& data) override;
    void OnDrag(const engine::PointerData& data) override;

protected:
    void OnEnabled() override { CloseInspectionMode(); }
    void OnLateUpdate() override;
    void OnDestroyed() override;

private:
    engine::Routine ResetRotation(float duration);
    glm::vec3 Centred(const engine::PointerData& data) const;
    float PixelsPerUnit() const;

    glm::vec3 onPointerDownPos{0}, BeginDragPos{0}, DraggingPos{0};
    float EulerAngleY = 0, EulerAngleZ = 0;
    bool isInspecting = false;
    bool isTransitioning = true;
    bool touchDetect_ = true;
    float timer = 0;
    std::string shownPath_;
};

} // namespace Grimhollow
