#pragma once

#include "Condition.h"

#include "engine/widgets/UiSystem.h"

#include <functional>
#include <optional>
#include <string>

namespace runner {

/// What a player could see of the running game: the visible widgets, the screen, the store's values.
class WorldProbe : public GameProbe {
public:
    /// The screen manager's current screen, once the game has one.
    static inline std::function<std::string()> screenName;

    std::string Screen() const override;
    bool WidgetVisible(const std::string& nameOrText) const override;
    bool TextVisible(const std::string& text) const override;
    std::optional<std::string> Value(const std::string& key) const override;
    std::optional<double> Number(const std::string& name) const override;
    std::optional<int> ZombieHealth(int type) const override;

    /// The visible widget with that name, or else with a label of that text.
    static std::optional<engine::UiSystem::WidgetInfo> FindWidget(const std::string& nameOrText);
    /// Whether a touch at the widget's centre reaches it (or one of its children) and nothing above it.
    static bool Reachable(const engine::UiSystem::WidgetInfo& widget);
};

} // namespace runner
