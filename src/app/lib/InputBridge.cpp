/*
 * Translates platform input events into calls on the interface. Connect subscribes one stateless
 * function to the input's event signal, and from then on each raised event goes through a single
 * switch to the pointer, text, key or window-size call that fits it. Event kinds without a case
 * are dropped.
 */
#include "app/lib/InputBridge.h"

#include "engine/platform/Input.h"
#include "engine/widgets/UiInput.h"
#include "engine/widgets/UiSystem.h"

#include <map>
#include <optional>

namespace grimhollow {
namespace {

// Names outside the table give nullopt, so letters are not sent as keys; typed characters arrive
// as Text events instead. The platform's "Return" becomes Enter.
std::optional<engine::UiKey> EditingKey(const std::string& name) {
    static const std::map<std::string, engine::UiKey> keys = {
        {"Backspace", engine::UiKey::Backspace}, {"Delete", engine::UiKey::Delete},
        {"Left", engine::UiKey::Left},           {"Right", engine::UiKey::Right},
        {"Home", engine::UiKey::Home},           {"End", engine::UiKey::End},
        {"Return", engine::UiKey::Enter},        {"Escape", engine::UiKey::Escape},
    };
    auto found = keys.find(name);
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}

void Pointer(const engine::InputEvent& event, engine::PointerPhase phase) {
    engine::UiInput::Feed({event.pointerId, event.x, event.y, phase});
}

void Forward(const engine::InputEvent& event) {
    using Type = engine::InputEventType;
    switch (event.type) {
    case Type::PointerDown:
        return Pointer(event, engine::PointerPhase::Down);
    case Type::PointerMove:
        return Pointer(event, engine::PointerPhase::Move);
    case Type::PointerUp:
        return Pointer(event, engine::PointerPhase::Up);
    case Type::PointerCancel:
        return Pointer(event, engine::PointerPhase::Cancel);
    case Type::Text:
        return engine::UiInput::FeedText(event.text);
    case Type::KeyDown:
        // Editing keys reach the interface only while it wants text input, so Backspace or the
        // arrows pressed during play have no effect on it.
        if (auto key = EditingKey(event.text); key && engine::UiInput::WantsTextInput()) {
            engine::UiInput::FeedKey(*key);
        }
        return;
    case Type::Resize:
        return engine::UiSystem::Get().SetWindowSize(event.width, event.height);
    default:
        return;
    }
}

} // namespace

void InputBridge::Connect() {
    auto& input = engine::Input::Get();
    // A resize raised before the subscription would be missed, so the current size is handed over
    // at once.
    engine::UiSystem::Get().SetWindowSize(input.WindowWidth(), input.WindowHeight());
    // The id is the only handle for ending the subscription; a second Connect without Disconnect
    // would overwrite it.
    subscription_ = input.eventRaised.Connect(Forward);
}

void InputBridge::Disconnect() {
    engine::Input::Get().eventRaised.Disconnect(subscription_);
    subscription_ = 0;
}

} // namespace grimhollow
