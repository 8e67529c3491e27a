#pragma once

#include "engine/core/Signal.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UiImage.h"

#include <glm/vec3.hpp>

#include <utility>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Grimhollow {

/// The button of nearly every screen: it shrinks while pressed and springs back, shows pressed and
/// disabled by colour or by sprite, plays its click, and can be made usable once per showing.
class AnimatedUIButton : public engine::Button {
public:
    enum class CustomTransitionType { None = 0, Color = 1, SpriteSwap = 2 };

    engine::Ref<engine::UiImage> image;
    engine::Ref<engine::AudioClip> sfx; ///< empty: the accept cue
    float highlightScale = 0.9f;
    glm::vec4 highlightedColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 1};
    glm::vec4 disabledColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 0.5f};
    glm::vec4 normalColor{1};
    float disabledContentAlpha = 0.4f; ///< share of its alpha a label or icon keeps while disabled
    engine::Sprite highlightSprite;
    float duration = 0.1f;   ///< seconds of the press and release tweens
    float shrinkTime = 0.3f; ///< seconds
    CustomTransitionType customTransition = CustomTransitionType::Color;
    bool playSound = true;
    bool isIgnoreAnimate = false;
    bool oneTimeClick = false;

    /// The resting colour, from which the pressed and disabled looks are derived; for a screen whose
    /// button changes role between openings.
    glm::vec4 BaseColor() const { return baseColor_; }
    void SetBaseColor(glm::vec4 color);

    void EnableButton();
    void DisableButton();
    void HighlightButton();
    void ResetButton();
    void Shrink();

    void OnPointerDown(const engine::PointerData& data) override;
    void OnPointerUp(const engine::PointerData& data) override;
    void OnPointerExit(const engine::PointerData& data) override;
    void OnPointerClick(const engine::PointerData& data) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void TweenScale(glm::vec3 to, bool resetAfter);
    void DimContent(bool dim);

    glm::vec4 baseColor_{1};
    engine::Sprite baseSprite_;
    glm::vec3 startScale_{1};
    glm::vec3 onPointerDownScale_{0.9f};
    /// The labels and icons dimmed while disabled, with the alpha each had before.
    std::vector<std::pair<engine::Ref<engine::Graphic>, float>> dimmed_;
};

} // namespace Grimhollow
