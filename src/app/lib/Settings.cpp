/*
 * Reads the JSON settings file into GameSettings, strictly: unknown members and wrong types are
 * errors, while absent members keep what they had. Text members are routed through a table of
 * pointers, and the device facts through their own reader, which turns scalars into text. Reading
 * stops at the first error, and members stored before it stay changed.
 */
#include "app/lib/Settings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace grimhollow {
namespace {

using Json = nlohmann::json;

// Strings are taken as they are, since dump() would put quotes around them. Other scalars become
// their JSON text: 512 gives "512" and true gives "true".
std::string Describe(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return value.dump();
}

std::optional<std::string> ReadDevice(const Json& device, GameSettings& settings) {
    if (!device.is_object()) {
        return "\"device\" must be an object of device facts";
    }
    for (auto& [key, value] : device.items()) {
        if (value.is_object() || value.is_array() || value.is_null()) {
            return "device fact \"" + key + "\" must be text, a number or true/false";
        }
        settings.device[key] = Describe(value);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> LoadSettings(const std::string& path, GameSettings& settings) {
    std::ifstream file(path);
    if (!file) {
        return "cannot read settings file " + path;
    }
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions switched off, broken JSON yields a discarded value, which the next test
    // turns into a message.
    Json root = Json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return "settings file " + path + " is not a JSON object";
    }
    // Maps a member's name to the field it fills. A new text setting needs an entry here, or the
    // file that uses it is refused.
    const std::map<std::string, std::string*> texts = {
        {"remoteConfig", &settings.remoteConfig},
        {"contentServer", &settings.contentServer},
        {"storePage", &settings.storePage},
        {"adsAppKey", &settings.adsAppKey},
        {"attributionDevKey", &settings.attributionDevKey},
        {"analyticsAppId", &settings.analyticsAppId},
        {"applicationSecret", &settings.applicationSecret},
    };
    for (auto& [key, value] : root.items()) {
        if (key == "device") {
            if (auto error = ReadDevice(value, settings)) {
                return "settings file " + path + ": " + *error;
            }
            continue;
        }
        auto target = texts.find(key);
        if (target == texts.end()) {
            // A misspelt name stops the start instead of being ignored. The messages name the
            // member but not its value, which may be a secret.
            return "settings file " + path + ": unknown member \"" + key + "\"";
        }
        if (!value.is_string()) {
            return "settings file " + path + ": \"" + key + "\" must be text";
        }
        *target->second = value.get<std::string>();
    }
    return std::nullopt;
}

} // namespace grimhollow
