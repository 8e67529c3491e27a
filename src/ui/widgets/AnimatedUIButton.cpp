/*
 * Runs a button's look from pointer events: a press highlights it and shrinks it, and a release or
 * exit tweens it back and then clears the highlight. OnCreated must run first, because it records
 * the scale, colour and sprite that the other methods return to. Pressed and disabled colours
 * multiply baseColor_, while labels and icons under the button fade through DimContent. Scale
 * tweens run on real time, so they play while the game is frozen.
 */
#include "ui/widgets/AnimatedUIButton.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/audio/UISoundManager.h"

namespace Grimhollow {

void AnimatedUIButton::OnCreated() {
    // The engine's own tint would fight ours; this button shows its states itself.
    transition = Transition::None;
    startScale_ = transform().LocalScale();
    // Computed once here: a resting scale of 1 gives 0.9 by default, and a later change to
    // highlightScale has no effect.
    onPointerDownScale_ = highlightScale * startScale_;
    if (image) {
        baseColor_ = image->color;
        baseSprite_ = image->sprite;
    }
}

void AnimatedUIButton::OnEnabled() {
    Selectable::OnEnabled();
    // A one-time button turned off by its own click becomes usable again each time it is enabled.
    if (oneTimeClick) {
        interactable = true;
        if (image) {
            image->color = baseColor_;
        }
        DimContent(false);
    }
}

void AnimatedUIButton::SetBaseColor(glm::vec4 color) {
    baseColor_ = color;
    if (image) {
        image->color = (IsInteractable() ? normalColor : disabledColor) * baseColor_;
    }
}

void AnimatedUIButton::EnableButton() {
    interactable = true;
    if (image) {
        image->color = normalColor * baseColor_;
    }
    DimContent(false);
}

void AnimatedUIButton::DisableButton() {
    interactable = false;
    if (image) {
        image->color = disabledColor * baseColor_;
    }
    DimContent(true);
}

void AnimatedUIButton::DimContent(bool dim) {
    // A greyed panel under a bright label still reads as a button to press; the label and icon fade
    // with it so that a button that will not answer looks it.
    if (!dim) {
        for (auto& [graphic, alpha] : dimmed_) {
            if (graphic) {
                graphic->color.a = alpha;
            }
        }
        dimmed_.clear();
        return;
    }
    // Already dimmed: a second pass would record the faded alpha as the original. A label at 0.8
    // drops to 0.32 and must come back to 0.8, not 0.32.
    if (!dimmed_.empty()) {
        return;
    }
    for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
        // The button's own image is left out, since its fade comes with disabledColor.
        if (graphic != image.Get()) {
            dimmed_.emplace_back(engine::Ref<engine::Graphic>(graphic), graphic->color.a);
            graphic->color.a *= disabledContentAlpha;
        }
    }
}

void AnimatedUIButton::HighlightButton() {
    if (!image) {
        return;
    }
    if (customTransition == CustomTransitionType::SpriteSwap && highlightSprite) {
        image->sprite = highlightSprite;
    } else if (customTransition == CustomTransitionType::Color) {
        image->color = highlightedColor * baseColor_;
    }
}

void AnimatedUIButton::ResetButton() {
    if (!image) {
        return;
    }
    if (customTransition == CustomTransitionType::SpriteSwap) {
        image->sprite = baseSprite_;
    } else if (customTransition == CustomTransitionType::Color) {
        image->color = baseColor_;
    }
}

void AnimatedUIButton::Shrink() {
    engine::Tweens::CancelTarget(transform());
    engine::TransformTweens::Scale(transform(), glm::vec3(0), shrinkTime)
        .WithEase(engine::Ease::InBack)
        .WithClock(engine::TimeBase::Real)
        .InGroup(engine::TweenGroup::Interface);
}

void AnimatedUIButton::TweenScale(glm::vec3 to, bool resetAfter) {
    // Two tweens on one transform would fight over its scale, so the running one goes first.
    engine::Tweens::CancelTarget(transform());
    auto tween = engine::TransformTweens::Scale(transform(), to, duration)
                     .WithEase(engine::Ease::InBack)
                     .WithClock(engine::TimeBase::Real)
                     .InGroup(engine::TweenGroup::Interface);
    if (resetAfter) {
        engine::Ref<AnimatedUIButton> self(this);
        // The reset waits for the tween, so the highlight lasts until the button is back at size;
        // the Ref is tested because the button may be gone by then.
        tween.OnComplete([self] {
            if (self) {
                self->ResetButton();
            }
        });
    }
}

void AnimatedUIButton::OnPointerDown(const engine::PointerData& data) {
    if (!IsInteractable()) {
        return;
    }
    Selectable::OnPointerDown(data);
    HighlightButton();
    if (!isIgnoreAnimate) {
        TweenScale(onPointerDownScale_, false);
    }
}

void AnimatedUIButton::OnPointerUp(const engine::PointerData& data) {
    // The base class hears of the release even when the button was disabled during the press.
    Selectable::OnPointerUp(data);
    if (IsInteractable() && !isIgnoreAnimate) {
        TweenScale(startScale_, true);
    }
}

void AnimatedUIButton::OnPointerExit(const engine::PointerData& data) {
    Selectable::OnPointerExit(data);
    if (IsInteractable() && !isIgnoreAnimate) {
        TweenScale(startScale_, true);
    }
}

void AnimatedUIButton::OnPointerClick(const engine::PointerData&) {
    if (!IsInteractable()) {
        return;
    }
    if (playSound) {
        if (auto* sounds = UISoundManager::Instance()) {
            if (sfx) {
                sounds->PlaySound(sfx, 0.0001f, 1);
            } else {
                sounds->PlayClickAccept();
            }
        }
    }
    // Listeners run before a one-time button disables itself, so they still find it interactable.
    onClick.Emit();
    if (oneTimeClick) {
        DisableButton();
    }
}

} // namespace Grimhollow
