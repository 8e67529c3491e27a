#include "ui/hud/HudKeys.h"

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/PointerHandlers.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiSystem.h"

namespace Grimhollow {

namespace {

// Key presses use pointer ids far above any finger's, one per binding, so a key and a touch on the same
// button count as two presses, as two fingers would.
constexpr int KeyPointerBase = 1000;

engine::PointerData PointerAt(std::size_t index, const engine::GameObject& button) {
    engine::PointerData data;
    data.pointerId = KeyPointerBase + int(index);
    if (auto* rect = button.GetComponent<engine::RectTransform>()) {
        auto window = rect->WindowRect();
        data.position = data.pressPosition = {window.CenterX(), window.CenterY()};
    }
    data.pressed = engine::Ref<engine::GameObject>(const_cast<engine::GameObject*>(&button));
    return data;
}

template <class Handler, class Call>
void Send(engine::GameObject& object, Call call) {
    std::vector<Handler*> handlers;
    object.GetComponents(handlers);
    for (Handler* handler : handlers) {
        call(*handler);
    }
}

} // namespace

engine::GameObject* HudKeys::Usable(std::string_view name) const {
    // Asked only on a key press: the same test a finger meets, visible, reachable and interactable.
    for (const auto& widget : engine::UiSystem::Get().VisibleWidgets()) {
        if (widget.name == name && widget.usable && widget.object) {
            engine::GameObject* object = widget.object.Get();
            for (engine::GameObject* up = object; up != nullptr; up = up->Parent()) {
                if (up == &gameObject()) {
                    return object;
                }
            }
        }
    }
    return nullptr;
}

void HudKeys::OnUpdate() {
    auto& input = engine::Input::Get();
    held_.resize(bindings.size());
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (input.WasKeyPressed(bindings[i].key) && !held_[i]) {
            if (engine::GameObject* button = Usable(bindings[i].button)) {
                Press(i, *button);
            }
        }
        if (input.WasKeyReleased(bindings[i].key) && held_[i]) {
            Release(i, true);
        }
    }
}

void HudKeys::Press(std::size_t index, engine::GameObject& button) {
    held_[index] = engine::Ref<engine::GameObject>(button);
    auto data = PointerAt(index, button);
    Send<engine::IPointerDownHandler>(button, [&](auto& handler) { handler.OnPointerDown(data); });
}

void HudKeys::Release(std::size_t index, bool click) {
    engine::Ref<engine::GameObject> button = held_[index];
    held_[index] = nullptr;
    if (!button) {
        return;
    }
    auto data = PointerAt(index, *button);
    Send<engine::IPointerUpHandler>(*button, [&](auto& handler) { handler.OnPointerUp(data); });
    // A click only while the button is still there to take it, as a finger lifted on it would.
    if (click && button->ActiveInHierarchy()) {
        Send<engine::IPointerClickHandler>(*button, [&](auto& handler) { handler.OnPointerClick(data); });
    }
}

void HudKeys::OnDisabled() {
    // A hidden HUD lets go of its keys without clicking.
    for (std::size_t i = 0; i < held_.size(); ++i) {
        Release(i, false);
    }
}

} // namespace Grimhollow
