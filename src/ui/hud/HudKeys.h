#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace Grimhollow {

/// Keys as a second finger on a screen's own buttons: a key presses its button as a pointer would, through
/// the button's own handlers, and only while a touch at the button's centre would reach it, so a locked,
/// hidden or covered button stays dead for keys too. Each screen that takes keys carries one, with its
/// own table, and presses only buttons of its own.
class HudKeys : public engine::Component {
public:
    struct Binding {
        std::string_view key;
        std::string_view button; ///< the widget's object name
    };
    static constexpr std::array<Binding, 9> HudBindings{{{"Space", "Hud.Shoot"},
                                                         {"MouseRight", "Hud.Shoot"},
                                                         {"R", "Hud.Reload"},
                                                         {"1", "Hud.Slot1"},
                                                         {"2", "Hud.Slot2"},
                                                         {"3", "Hud.Slot3"},
                                                         {"4", "Hud.Slot4"},
                                                         {"F", "Hud.FirstAid"},
                                                         {"Escape", "Hud.Pause"}}};
    /// The key that paused also resumes: the pause screen covers the pause button it would press.
    static constexpr std::array<Binding, 1> PauseBindings{{{"Escape", "Pause.Resume"}}};

    /// Set once, before the first frame.
    std::span<const Binding> bindings = HudBindings;

protected:
    void OnUpdate() override;
    void OnDisabled() override;

private:
    engine::GameObject* Usable(std::string_view name) const;
    void Press(std::size_t index, engine::GameObject& button);
    void Release(std::size_t index, bool click);
    std::vector<engine::Ref<engine::GameObject>> held_;
};

} // namespace Grimhollow
