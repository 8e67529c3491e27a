#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {
class Toggle;
class Transform;
class UiImage;
} // namespace engine

namespace Grimhollow {

/// While its toggle is on, swells the target a little and shows an outline that glows from green to
/// white; off, the target goes back to its size and the outline hides.
class PulsingUI : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::UiImage> outline;
    float pulseSpeed = 100; ///< swings a second of real time; low values read as breathing

    /// Follows the toggle's state.
    void SetActive();
    bool IsActive() const { return isActive_; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    glm::vec3 startScale_{1};
    bool isActive_ = false;
    std::uint64_t connection_ = 0;
};

} // namespace Grimhollow
