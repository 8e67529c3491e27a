#include "WorldProbe.h"
#include "BattleReading.h"

#include "engine/scene/GameObject.h"
#include "framework/context/UserContext.h"

namespace runner {

std::string WorldProbe::Screen() const {
    return screenName ? screenName() : std::string();
}

std::optional<engine::UiSystem::WidgetInfo> WorldProbe::FindWidget(const std::string& nameOrText) {
    auto widgets = engine::UiSystem::Get().VisibleWidgets();
    std::optional<engine::UiSystem::WidgetInfo> byText;
    // Later widgets are drawn above earlier ones, so the last match is the one a player sees.
    for (auto& widget : widgets) {
        if (widget.name == nameOrText) {
            return widget;
        }
        if (!byText && widget.text == nameOrText) {
            byText = widget;
        }
    }
    return byText;
}

bool WorldProbe::Reachable(const engine::UiSystem::WidgetInfo& widget) {
    engine::GameObject* hit = engine::UiSystem::Get().HitTest(widget.rect.CenterX(), widget.rect.CenterY());
    for (engine::GameObject* object = hit; object != nullptr; object = object->Parent()) {
        if (object == widget.object.Get()) {
            return true;
        }
    }
    return false;
}

bool WorldProbe::WidgetVisible(const std::string& nameOrText) const {
    return FindWidget(nameOrText).has_value();
}

bool WorldProbe::TextVisible(const std::string& text) const {
    for (auto& widget : engine::UiSystem::Get().VisibleWidgets()) {
        if (widget.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> WorldProbe::Value(const std::string& key) const {
    return Tolvane::UserContext::Instance()[key];
}

std::optional<int> WorldProbe::Health() const {
    return BattleReading::Read(Screen()).health;
}

} // namespace runner
