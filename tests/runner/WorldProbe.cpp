/*
 * Answers a script's questions about the running game from its live state: the visible widgets,
 * the stored values and a BattleReading of the current screen. Nothing is kept between calls, so
 * an answer describes the moment of the question. Where there is nothing to report, the answer is
 * an empty optional, an empty string or false.
 */
#include "WorldProbe.h"
#include "BattleReading.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/context/UserContext.h"

#include <nlohmann/json.hpp>

namespace runner {

std::string WorldProbe::Screen() const {
    return screenName ? screenName() : std::string();
}

std::optional<engine::UiSystem::WidgetInfo> WorldProbe::FindWidget(const std::string& nameOrText) {
    auto widgets = engine::UiSystem::Get().VisibleWidgets();
    std::optional<engine::UiSystem::WidgetInfo> byText;
    // Later widgets are drawn above earlier ones, so the last match is the one a player sees.
    for (auto& widget : widgets) {
        // A name wins at once, even over a label text matched earlier in the loop.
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
    // The hit may be a child, such as a label inside a button, so the walk climbs the parents
    // until it meets the widget. A touch that hits nothing skips the loop and gives false.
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
        // Part of a label is enough here, while FindWidget compares the whole text.
        if (widget.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A key is looked up in the user-data store, then among the save's own entries (the battle pass writes
// its records there); "KEY/a/b" reads member b of member a of the JSON text of KEY.
std::optional<std::string> WorldProbe::Value(const std::string& key) const {
    auto slash = key.find('/');
    std::string head = key.substr(0, slash);
    auto text = Tolvane::UserContext::Instance()[head];
    if (!text) {
        text = engine::KeyValueStore::Shared().Get(head);
    }
    if (!text || slash == std::string::npos) {
        return text;
    }
    // With exceptions switched off, text that is not JSON comes back as a discarded value, which
    // is tested below before the lookup.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    // The slash stays in, because a JSON pointer has to start with one: "KEY/a/b" gives "/a/b".
    auto pointer = nlohmann::json::json_pointer(key.substr(slash));
    if (json.is_discarded() || !json.contains(pointer)) {
        return std::nullopt;
    }
    const auto& member = json[pointer];
    // A string comes back without its quotes, other members as JSON text, such as 5 as "5".
    return member.is_string() ? member.get<std::string>() : member.dump();
}

std::optional<double> WorldProbe::Number(const std::string& name) const {
    if (name == "time-scale") {
        return engine::Time::Scale();
    }
    BattleReading reading = BattleReading::Read(Screen());
    if (name == "zombies") {
        return double(reading.zombies.size());
    }
    if (name == "raised") {
        return reading.gun ? std::optional<double>(reading.raised ? 1 : 0) : std::nullopt;
    }
    // An unknown name leaves a null pointer, a figure the reading lacks an empty optional; the
    // last line turns both into no number.
    const std::optional<int>* number = name == "health"    ? &reading.health
                                       : name == "gun"     ? &reading.gun
                                       : name == "loaded"  ? &reading.loaded
                                       : name == "reserve" ? &reading.reserve
                                                           : nullptr;
    return number != nullptr && *number ? std::optional<double>(**number) : std::nullopt;
}

std::optional<int> WorldProbe::ZombieHealth(int type) const {
    // When several zombies share the type, the first in the reading answers.
    for (const auto& zombie : BattleReading::Read(Screen()).zombies) {
        if (zombie.type == type) {
            return zombie.health;
        }
    }
    return std::nullopt;
}

} // namespace runner
