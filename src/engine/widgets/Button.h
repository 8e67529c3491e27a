#pragma once

#include "engine/core/Signal.h"
#include "engine/widgets/Selectable.h"

namespace engine {

/// A control that raises `onClick` when a pointer goes down and comes up on it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerData&) override {
        if (IsInteractable()) {
            onClick.Emit();
        }
    }
};

} // namespace engine
