/*
 * Turns the panel's widgets into bot settings and hands them to the running bot. UpdataBotInfo
 * gathers the texts and list entries, Parse accepts or refuses them as a whole, and only then are
 * applied and the BotManager changed. A widget that is not set reads as empty text or entry 0.
 */
#include "lobby/menu/BotPanel.h"

#include "battle/bot/BotData.h"
#include "battle/bot/BotManager.h"
#include "engine/core/Log.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextInput.h"

#include <charconv>

namespace Grimhollow {

namespace {

// The whole text must be one int: "-3" passes, while "", "12a", " 12" and a number beyond int's
// range give nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<BotPanelSettings> BotPanelSettings::Parse(const std::string& days, const std::string& heal,
                                                        int speedEntry, std::string botName) {
    auto split = days.find(';');
    if (split == std::string::npos) {
        return std::nullopt;
    }
    auto first = WholeNumber(std::string_view(days).substr(0, split));
    // Takes everything after the first semicolon, so "3;12;5" is refused because "12;5" is not a
    // number.
    auto last = WholeNumber(std::string_view(days).substr(split + 1));
    auto kits = WholeNumber(heal);
    if (!first || !last || !kits) {
        return std::nullopt;
    }
    // The speed list offers 1 to 4 in order; anything past it plays at the fastest.
    int speed = speedEntry >= 0 && speedEntry <= 2 ? speedEntry + 1 : 4;
    // Entries 0, 1 and 2 give speeds 1, 2 and 3; entry 3, and also a negative one, gives 4.
    return BotPanelSettings{*first, *last, *kits, speed, std::move(botName)};
}

bool BotPanel::UpdataBotInfo() {
    int profile = dropdownBotAI ? dropdownBotAI->Value() : 0;
    // An entry outside aIBots gives an empty name instead of reading past the list.
    std::string name = profile >= 0 && profile < static_cast<int>(aIBots.size())
                           ? aIBots[static_cast<std::size_t>(profile)]
                           : std::string();
    auto settings =
        BotPanelSettings::Parse(inputFieldDays ? inputFieldDays->GetText() : std::string(),
                                inputFieldHeal ? inputFieldHeal->GetText() : std::string(),
                                dropdownBotSpeed ? dropdownBotSpeed->Value() : 0, std::move(name));
    if (!settings) {
        engine::Log::Warning("Bot panel: days '{}' or heal '{}' is not a whole number (days as first;last); "
                             "the settings in force are kept",
                             inputFieldDays ? inputFieldDays->GetText() : "",
                             inputFieldHeal ? inputFieldHeal->GetText() : "");
        return false;
    }
    // Kept even when no BotManager exists, so the panel still records what was accepted.
    applied = *settings;
    if (auto* bot = BotManager::Instance()) {
        bot->startDay = applied.startDay;
        bot->endDay = applied.endDay;
        bot->amountHeal = applied.amountHeal;
        // When no profile loads under this name, the bot keeps the botData it has.
        if (auto profile = BotData::Load(applied.botName)) {
            bot->BotData(profile);
        }
        // Written after the profile is handed over, so the panel's speed is the last one set.
        bot->speed = applied.speed;
        if (bot->botData) {
            bot->botData->botName = applied.botName;
        }
    }
    return true;
}

} // namespace Grimhollow
