/*
 * Builds six screens from their prefabs, adds the tutorial overlay, and switches the localization
 * through the languages while checking the labels against the dictionary loaded at that moment. A
 * log listener runs alongside from before the first screen is built until the last language is
 * done, so keys missed while building count too.
 */
#include "UiWorld.h"

#include "content/Registration.h"
#include "data/texts/Localization.h"
#include "data/texts/LocalizedLabel.h"
#include "engine/widgets/UiText.h"

#include <set>

using namespace Grimhollow;
using L = ::Language::ELocalizationLanguage;

// Every screen, shown in every offered language: each label's key has a text there that is not empty,
// no screen asks for a key the sheet lacks, and a label bound to a key no longer shows its English look.
TEST_F(UiWorld, EveryScreenFindsEveryTextInEveryOfferedLanguage) {
    content::Registration::RunAll();
    static const char* Screens[] = {"CanvasResurrection", "CanvasGamePaused", "CanvasSettings",
                                    "CanvasBattleResult", "CanvasLoading",    "CanvasHud"};
    std::vector<std::string> misses;
    // Matches the wording of two log messages, so rewording either of them would leave this check
    // with nothing to catch.
    int listener = engine::Log::AddListener([&](engine::LogLevel, std::string_view line) {
        if (line.find("is not contained in Localization") != std::string_view::npos ||
            line.find("Missing text key") != std::string_view::npos) {
            misses.emplace_back(line);
        }
    });
    auto& texts = Ultility::Localization::Localization::Instance();
    std::vector<engine::GameObject*> shown;
    for (const char* screen : Screens) {
        engine::GameObject* made = engine::World::Get().Instantiate(std::string("Prefabs/UI/") + screen);
        ASSERT_NE(made, nullptr) << screen;
        made->SetActive(true);
        shown.push_back(made);
    }
    ui().tutorialMenu->SetActive(true);
    Step(2);
    std::set<std::string> english;
    // Relies on the language values running from 0 to MemberCount - 1 without gaps.
    for (int language = 0; language < ::Language::MemberCount; ++language) {
        // The settings carousel does not offer this language either, so its texts are not
        // required.
        if (L(language) == L::vi) {
            continue;
        }
        texts.LocalizationLanguage(L(language));
        Step();
        for (auto& label :
             engine::World::Get().FindObjectsOfType<Ultility::Localization::LocalizedLabel>(true)) {
            auto found = texts.DictLocalizationData().find(label->_key);
            ASSERT_NE(found, texts.DictLocalizationData().end()) << label->_key;
            EXPECT_FALSE(found->second.empty()) << label->_key << " in " << ::Language::NameOf(L(language));
            // Labels with dynamic values are left out, since what they show need not equal the
            // sheet's entry. Storing key and text together in a set counts a label repeated on
            // several screens once.
            if (L(language) == L::en && label->_curText && !label->_isContainsDynamicValue) {
                english.insert(label->_key + "=" + label->_curText->GetText());
            } else if (label->_curText && !label->_isContainsDynamicValue && L(language) == L::de &&
                       label->gameObject().ActiveInHierarchy()) {
                EXPECT_EQ(label->_curText->GetText(), found->second) << label->_key << " kept another text";
            }
        }
    }
    engine::Log::RemoveListener(listener);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(misses.empty()) << misses.front();
    // Keeps the test from passing on nothing: had the search found no labels, the loops above
    // would have checked none and still succeeded.
    EXPECT_GE(english.size(), 20u);
}
