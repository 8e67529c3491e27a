#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Text.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class WorldUiRenderer;
}

namespace Grimhollow {

/// A number or word that pops up in the world, faces the player and hides itself after a while.
class FloatingText : public engine::Component {
public:
    engine::Ref<engine::WorldUiRenderer> txtMesh;
    engine::TextStyle style;      ///< how the text is set, in the pixels of `txtMesh`
    float timerDestroy = 3;       ///< seconds of game time shown
    glm::vec3 offset{0, 3.5f, 0}; ///< metres above the spawn point
    /// Metres of random scatter: x and z either way, y upwards only, so texts in a row do not stack.
    glm::vec3 randomIntensity{0.2f, 0.75f, 0};

    void initWithString(const std::string& text, bool isCritical);
    void Hide();
    const std::string& Shown() const { return text_.String(); }

protected:
    void OnDisabled() override;

private:
    void Fill();
    engine::Text text_;
    engine::RoutineHandle hide_;
};

} // namespace Grimhollow
