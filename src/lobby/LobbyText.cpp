/*
 * Looks up lobby texts and fills number patterns, falling back to something visible when either
 * step fails.
 */
#include "lobby/LobbyText.h"

#include "data/texts/Localization.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <set>

namespace Grimhollow {

std::string LobbyText(const std::string& key) {
    const auto& texts = Ultility::Localization::Localization::Instance().DictLocalizationData();
    if (auto found = texts.find(key); found != texts.end()) {
        return found->second;
    }
    static std::set<std::string> reported;
    // insert reports true only for a new key, so text rebuilt often does not repeat the log line.
    if (reported.insert(key).second) {
        engine::Log::Error("Missing text key {}", key);
    }
    return key;
}

std::string LobbyText(const std::string& key, int value) {
    std::string pattern = LobbyText(key);
    try {
        // An unused argument is no error to fmt, so a missing key, returned as its own pattern,
        // shows without the number.
        return fmt::format(fmt::runtime(pattern), value);
    } catch (const fmt::format_error&) {
        engine::Log::Error("{} is no pattern of one number: {}", key, pattern);
        return std::to_string(value);
    }
}

} // namespace Grimhollow
