/*
 * Registers console commands that change or print the player's data. The number commands pass
 * through WithNumber, which checks the text before a handler sees it; the handlers write to
 * UserData and return the line to show. SetCurrentWave also updates the wave loader and the lobby
 * when they exist, and PrintUserData walks the whole user context.
 */
#include "lobby/menu/DebugControl.h"

#include "data/UserData.h"
#include "data/tables/BattleWaveConfig.h"
#include "data/waves/WaveConfigLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Console.h"
#include "framework/context/Property.h"
#include "framework/context/UserContext.h"
#include "lobby/menu/StartMenu.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <string_view>

namespace Grimhollow {

namespace {

/// The tables whose rows hold the ad network's and the analytics services' keys.
constexpr std::string_view SecretTables[] = {"AdsConfig", "TrackingConfig"};

// Matches part of the name, so a type name with a namespace in front is caught as well.
bool HoldsServiceKeys(const std::string& typeName) {
    for (auto table : SecretTables) {
        if (typeName.find(table) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Wraps a handler taking an int as a console command. Only the first argument is read; "12x" or no
// argument at all returns the error text and the handler is not called.
engine::Console::Command WithNumber(std::string (*handler)(int)) {
    return [handler](std::vector<std::string> args) -> std::string {
        int value = 0;
        const std::string text = args.empty() ? std::string() : args.front();
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) {
            return "not a whole number: " + text;
        }
        return handler(value);
    };
}

} // namespace

void DebugControl::OnCreated() {
    gameObject().SetActive(activatedAtLaunch);
}

void DebugControl::OnStart() {
    // The player types days counted from 1; SetCurrentWave does the subtraction.
    engine::Console::Register("w", "w (wave/day) giá trị đã -1 sẵn trong debug code",
                              WithNumber(&SetCurrentWave));
    engine::Console::Register("g", "g (user sẽ có bao nhiêu vàng?)", WithNumber(&SetGold));
    engine::Console::Register("d", "d (sẽ có bao nhiêu diamond)", WithNumber(&SetDiamond));
    engine::Console::Register("e", "e (bao nhiêu evergy)", WithNumber(&SetEnergy));
    engine::Console::Register("printuser", "PrintUserData",
                              [](std::vector<std::string>) { return PrintUserData(); });
}

std::string DebugControl::SetCurrentWave(int wave) {
    auto waves = Tolvane::BattleWaveConfig::Instance();
    int days = waves ? static_cast<int>(waves->dataArray.size()) : 0;
    // Without a table days is 0 and any number is refused here, so waves is not null below this
    // check.
    if (wave < 1 || wave > days) {
        return "day " + std::to_string(wave) + " is outside 1 to " + std::to_string(days);
    }
    // Stored counting from 0: day 3 is saved as 2 and uses dataArray[2].
    UserData::CurrentWave().SetValue(wave - 1);
    if (auto* loader = WaveConfigLoader::Instance()) {
        loader->currentWaveConfig = waves->dataArray[wave - 1];
    }
    // Comes last, so the saved day and the loader's config are already in place when the lobby
    // loads the scene.
    if (auto* lobby = StartMenu::Instance()) {
        lobby->CheatLoadEnvironmentScene();
    }
    return "day " + std::to_string(wave);
}

std::string DebugControl::SetGold(int gold) {
    UserData::Gold().SetValue(gold);
    return "gold " + std::to_string(gold);
}

std::string DebugControl::SetDiamond(int diamond) {
    UserData::Diamond().SetValue(diamond);
    return "diamonds " + std::to_string(diamond);
}

std::string DebugControl::SetEnergy(int energy) {
    UserData::Energy().SetValue(energy);
    return "energy " + std::to_string(energy);
}

// Builds the object by hand, because toJson already returns JSON text; only the key needs quoting
// and escaping.
std::string DebugControl::PrintUserData() {
    std::string json = "{";
    for (const auto* property : Tolvane::UserContext::Instance().GetProperties()) {
        const auto& type = property->DataType();
        // Tables are published under their type's name.
        if (HoldsServiceKeys(property->Key()) || HoldsServiceKeys(type.fullName)) {
            // Skipped before toJson is called, so a matching table's rows reach neither the
            // returned text nor the log.
            continue;
        }
        // A property with no value, or a type that has no toJson, prints as null.
        std::string value =
            property->HasValue() && type.toJson != nullptr ? type.toJson(property->Value()) : "null";
        // A length above 1 means an entry already follows the brace, so skipped properties leave
        // no stray comma.
        json += (json.size() > 1 ? "," : "") + nlohmann::json(property->Key()).dump() + ":" + value;
    }
    json += "}";
    // Passed as an argument, because the braces in the JSON would be read as slots in a format
    // string.
    engine::Log::Info("{}", json);
    return json;
}

} // namespace Grimhollow
