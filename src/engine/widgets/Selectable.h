#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerHandlers.h"
#include "engine/widgets/Sprite.h"

namespace engine {

/// The base of every control: whether it is interactable (its own flag and every canvas group above),
/// and how its target graphic shows normal, pressed and disabled: by tinting its colour or by swapping
/// its sprite. A press by any of several pointers counts until the last one lifts or leaves.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;
    /// Tints multiply the graphic's colour as it was when the control first showed.
    glm::vec4 normalColor{1};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Sprite pressedSprite;
    Sprite disabledSprite;

    bool IsInteractable() const;
    bool IsPressed() const { return presses_ > 0; }

    void OnPointerDown(const PointerData& data) override;
    void OnPointerUp(const PointerData& data) override;
    void OnPointerEnter(const PointerData&) override {}
    void OnPointerExit(const PointerData& data) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override { ShowState(); }
    void ShowState();

private:
    enum class State { Normal, Pressed, Disabled };
    int presses_ = 0;
    bool captured_ = false;
    glm::vec4 baseColor_{1};
    Sprite baseSprite_;
    State shown_ = State::Normal;
};

} // namespace engine
