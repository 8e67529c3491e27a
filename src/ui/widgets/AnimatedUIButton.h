#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/UiImage.h"

namespace Grimhollow {

/// The button of nearly every screen. Only what the lobby uses is declared so far.
class AnimatedUIButton : public engine::Button {
public:
    engine::Ref<engine::UiImage> image;
    glm::vec4 highlightedColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 1};
    glm::vec4 disabledColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 0.5f};

    void EnableButton();
    void DisableButton();
};

} // namespace Grimhollow
