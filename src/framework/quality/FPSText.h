#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class UiText;
}

namespace Tolvane {

/// Shows the smoothed frame rate as "fps:N".
class FPSText : public engine::Component {
public:
    engine::Ref<engine::UiText> fpsText;
    /// Seconds: the frame time, each frame moved a tenth of the way to the latest one.
    float deltaTime = 0;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    int shown_ = -1;
};

} // namespace Tolvane
