/*
 * Builds wave captions by joining rows of the wave tables with localised words. Both builders
 * check the table and the index first and answer with an empty string when there is no row; words
 * pass through Text, which falls back to the English literal.
 */
#include "ui/widgets/WaveTitle.h"

#include "data/tables/BattleWaveConfig.h"
#include "data/tables/EndlessWaveConfig.h"
#include "data/texts/Localization.h"

namespace Grimhollow {

namespace {
void ReplaceAll(std::string& text, std::string_view part, const std::string& with) {
    // The search resumes behind the inserted text. Replacing "Day" by a word that itself contains
    // "Day" would otherwise find its own output again and never end.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + with.size())) {
        text.replace(at, part.size(), with);
    }
}
} // namespace

std::string WaveTitle::Text(const std::string& key, std::string_view fallback) {
    const auto& texts = Ultility::Localization::Localization::Instance().DictLocalizationData();
    auto found = texts.find(key);
    return found != texts.end() ? found->second : std::string(fallback);
}

std::string WaveTitle::Normal(int day) {
    const auto& table = Tolvane::BattleWaveConfig::Instance();
    if (!table || day < 0 || std::size_t(day) >= table->dataArray.size()) {
        return {};
    }
    std::string name = table->dataArray[std::size_t(day)].WaveName;
    struct Rule {
        std::string_view part;
        const char* key;
    };
    // Order matters: "Pay Day" contains "Day", so with "Day" tested first its own rule would never
    // be reached.
    for (Rule rule : {Rule{"Pay Day", "main.lobby.payday"}, Rule{"BOSS!", "main.lobby.boss"},
                      Rule{"Day", "common.day"}}) {
        if (name.find(rule.part) != std::string::npos) {
            ReplaceAll(name, rule.part, Text(rule.key, rule.part));
            return name;
        }
    }
    return {};
}

std::string WaveTitle::Goldrush(int wave) {
    const auto& table = Tolvane::EndlessWaveConfig::Instance();
    if (!table || wave < 0 || std::size_t(wave) >= table->dataArray.size()) {
        return {};
    }
    return Text("common.Wave", "Wave") + " " + table->dataArray[std::size_t(wave)].WaveName;
}

} // namespace Grimhollow
