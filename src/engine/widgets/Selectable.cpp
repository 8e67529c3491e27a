/*
 * Counts presses and turns them, together with the interactable state, into one of three looks for
 * the target graphic. Pointer events, enabling and disabling feed ShowState, which records the
 * base look on its first pass and later acts only when the state differs from the one shown. The
 * late update runs it too, and so notices a flag or canvas group changed from outside.
 */
#include "engine/widgets/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/UiImage.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) {
        return false;
    }
    for (const GameObject* o = &gameObject(); o != nullptr; o = o->Parent()) {
        // A disabled group has no say; a single enabled one that is not interactable, at any
        // height, blocks the control.
        if (auto* group = o->GetComponent<CanvasGroup>();
            group != nullptr && group->IsEnabled() && !group->interactable) {
            return false;
        }
    }
    return true;
}

void Selectable::OnPointerDown(const PointerData&) {
    if (IsInteractable()) {
        ++presses_;
        ShowState();
    }
}

void Selectable::OnPointerUp(const PointerData&) {
    // A release may have no counted press: presses while not interactable are ignored, and
    // OnDisabled clears the count.
    if (presses_ > 0) {
        --presses_;
    }
    ShowState();
}

void Selectable::OnPointerExit(const PointerData& data) {
    // A finger sliding off lets go, as far as the look is concerned.
    if (data.pressed == Ref<GameObject>(gameObject())) {
        OnPointerUp(data);
    }
}

void Selectable::OnEnabled() {
    ShowState();
}

void Selectable::OnDisabled() {
    presses_ = 0;
    ShowState();
}

void Selectable::ShowState() {
    State state = !IsInteractable() ? State::Disabled : presses_ > 0 ? State::Pressed : State::Normal;
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr || transition == Transition::None) {
        return;
    }
    auto* image = dynamic_cast<UiImage*>(graphic);
    // The first pass goes on even in the Normal state, so that normalColor is applied.
    if (!captured_) {
        baseColor_ = graphic->color;
        baseSprite_ = image != nullptr ? image->sprite : Sprite{};
        captured_ = true;
    } else if (state == shown_) {
        return;
    }
    shown_ = state;
    if (transition == Transition::ColorTint) {
        glm::vec4 tint = state == State::Disabled  ? disabledColor
                         : state == State::Pressed ? pressedColor
                                                   : normalColor;
        // Starting from the stored colour keeps tints from piling up: 0.5 becomes 0.39 when
        // pressed and 0.5 again afterwards.
        graphic->color = baseColor_ * tint;
    } else if (image != nullptr) {
        const Sprite& swap = state == State::Disabled ? disabledSprite : pressedSprite;
        image->sprite = state != State::Normal && swap ? swap : baseSprite_;
    }
}

} // namespace engine
