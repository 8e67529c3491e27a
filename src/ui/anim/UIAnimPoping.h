#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace Grimhollow::UI {

/// Pops its rectangle each time it is enabled: up, down, then back to normal size.
class UIAnimPoping : public engine::Component {
public:
    engine::Ref<engine::Transform> _rect;
    glm::vec3 _scaleUp{1.15f}, _scaleDown{0.95f}, _scaleNormal{1};
    float _timeScaleUp = 0.12f, _timeScaleDown = 0.08f, _timeScaleNormal = 0.08f; ///< seconds each
    /// Real time, so the pop plays on screens that froze the game.
    bool _ignoreTimeScale = true;

protected:
    void OnEnabled() override;
};

} // namespace Grimhollow::UI
