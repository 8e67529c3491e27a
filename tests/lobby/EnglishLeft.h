#pragma once

#include "data/profile/Language.h"
#include "data/texts/Localization.h"

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

/// Words of two letters or more in `text`.
inline std::vector<std::string> Words(const std::string& text) {
    static const std::regex word(R"([A-Za-z]{2,})");
    std::vector<std::string> words;
    for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it) {
        words.push_back(it->str());
    }
    return words;
}

/// The words of the texts that the table spells alike in English and German (Gold, Premium): the only
/// words a German screen may share with the English one. Leaves the text service in German.
inline std::set<std::string> SharedGermanWords() {
    using L = ::Language::ELocalizationLanguage;
    auto& texts = Ultility::Localization::Localization::Instance();
    texts.LocalizationLanguage(L::en);
    std::map<std::string, std::string> english = texts.DictLocalizationData();
    texts.LocalizationLanguage(L::de);
    std::set<std::string> shared;
    for (const auto& [key, german] : texts.DictLocalizationData()) {
        if (english[key] == german) {
            for (const auto& word : Words(german)) {
                shared.insert(word);
            }
        }
    }
    return shared;
}
