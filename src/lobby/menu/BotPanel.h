#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Dropdown;
class TextInput;
} // namespace engine

namespace Grimhollow {

/// What the tester typed into the lobby's bot panel, read whole before anything is applied.
struct BotPanelSettings {
    int startDay = 1, endDay = 10;
    int amountHeal = 10;
    int speed = 1;
    std::string botName;

    /// "3;12" and "10": two whole numbers around one semicolon and one whole number; nothing otherwise.
    static std::optional<BotPanelSettings> Parse(const std::string& days, const std::string& heal,
                                                 int speedEntry, std::string botName);
};

/// The test bot's panel of the lobby: the days to play, the heal count, the bot profile and the speed.
/// Text that does not read as numbers is logged and the settings in force are kept.
class BotPanel : public engine::Component {
public:
    engine::Ref<engine::TextInput> inputFieldDays, inputFieldHeal;
    engine::Ref<engine::Dropdown> dropdownBotAI, dropdownBotSpeed;
    std::vector<std::string> aIBots; ///< the profiles offered, by name

    /// The settings last applied; the defaults until the first good apply.
    BotPanelSettings applied;

    /// The apply button: false, with a log line, when the text is malformed.
    bool UpdataBotInfo();
};

} // namespace Grimhollow
