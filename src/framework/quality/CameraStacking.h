#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace Tolvane {

/// On its first frame, stacks the camera of the object "UICamera" over its base camera: the interface
/// camera then draws after it and keeps its picture.
class CameraStacking : public engine::Component {
public:
    engine::Ref<engine::Camera> baseCamera;

protected:
    void OnStart() override;
};

} // namespace Tolvane
