#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string_view>

namespace Grimhollow {

/// Keys as a second finger on the HUD's own buttons: a key presses its button as a pointer would, through
/// the button's own handlers, and only while a touch at the button's centre would reach it, so a locked,
/// hidden or covered button stays dead for keys too.
class HudKeys : public engine::Component {
public:
    struct Binding {
        std::string_view key;
        std::string_view button; ///< the widget's object name
    };
    static constexpr std::array<Binding, 9> Bindings{{{"Space", "Hud.Shoot"},
                                                      {"MouseRight", "Hud.Shoot"},
                                                      {"R", "Hud.Reload"},
                                                      {"1", "Hud.Slot1"},
                                                      {"2", "Hud.Slot2"},
                                                      {"3", "Hud.Slot3"},
                                                      {"4", "Hud.Slot4"},
                                                      {"F", "Hud.FirstAid"},
                                                      {"Escape", "Hud.Pause"}}};

protected:
    void OnUpdate() override;
    void OnDisabled() override;

private:
    engine::GameObject* Usable(std::string_view name) const;
    void Press(std::size_t index, engine::GameObject& button);
    void Release(std::size_t index, bool click);
    std::array<engine::Ref<engine::GameObject>, Bindings.size()> held_;
};

} // namespace Grimhollow
