/*
 * Sets the depth of the "UICamera" camera to one above the base camera's, once at start, and
 * leaves both alone when either is absent.
 */
#include "framework/quality/CameraStacking.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Tolvane {

void CameraStacking::OnStart() {
    // A camera assigned beforehand wins over the object's own.
    if (!baseCamera) {
        baseCamera = engine::Ref<engine::Camera>(gameObject().GetComponent<engine::Camera>());
    }
    engine::GameObject* object = engine::World::Get().FindObject("UICamera");
    auto* overlay = object != nullptr ? object->GetComponent<engine::Camera>() : nullptr;
    if (!baseCamera || overlay == nullptr) {
        return;
    }
    overlay->depth = baseCamera->depth + 1;
    overlay->clear = engine::CameraClear::DepthOnly;
}

} // namespace Tolvane
