/*
 * Runs the bundle, resource and localization systems together against files in a temporary folder,
 * and tries the tab tokenizer on its own. A test sets the language in SystemProperties; the
 * localization system then loads the table for that code and tells its subscribers. What comes out
 * is gathered in three lists: log lines, analytics event names and the language codes heard. Files
 * that steer the setup have to be written before Start() is called.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "framework/bundles/AssetBundle.h"
#include "framework/bundles/BundleSystem.h"
#include "framework/bundles/ConfigGame.h"
#include "framework/context/SystemProperties.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/localization/TabTokenizer.h"
#include "framework/resources/ResourceSystem.h"
#include "services/analytics/LogSystem.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Tolvane;

class TextsTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        listener = engine::Log::AddListener(
            [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        engine::Resources::SetSearchPath({folder.path});
        // One JSON object per line rather than one array. The order of the three Open rows matters
        // to the look-ups by context.
        folder.Write("languages/en.json", R"({"Key": "Play", "Values": ["Play"]}
{"Key": "Open", "Values": ["Open door"], "Context": "menu/door"}
{"Key": "Open", "Values": ["Open shop"], "Context": "lobby/shop"}
{"Key": "Open", "Values": ["Open again"], "Context": "hall/door"})");
        folder.Write("languages/fr.json", R"({"Key": "Play", "Values": ["Jouer"]})");
        // The log service's own stream, where the debug log prints from.
        received = LogSystem::OnLogEvent().Subscribe(
            [this](const LogEvent& event) { events.push_back(event.Name()); });
    }
    void TearDown() override {
        // Both callbacks capture this fixture, so they have to be taken off before it is
        // destroyed.
        engine::Log::RemoveListener(listener);
        received.Dispose();
    }
    // Kept apart from SetUp so that a test can first write files such as ConfigGame.json. The
    // subscription calls back at once, so heard begins with the code current at that moment.
    void Start() {
        ConfigGame::Reset();
        bundles.Setup();
        resources.Setup();
        texts.Setup();
        texts.Subscribe({[this](const std::string& code) { heard.push_back(code); }});
    }

    TempFolder folder;
    // Declared ahead of the systems and so destroyed after them, because the text system holds a
    // callback that writes into heard.
    std::vector<std::string> log, events, heard;
    int listener = 0;
    engine::Disposable received;
    BundleSystem bundles;
    ResourceSystem resources;
    LocalizationSystem texts;
};

TEST_F(TextsTest, ResourcesComeFromALoadedBundleByFolderThenFromFilesAndMissesStayMisses) {
    Start();
    std::string error;
    bundles.GetBundle("ui")->Value = AssetBundle::Read(
        AssetBundle::Pack({{"heart.txt", "from the bundle"}, {"Heart.txt", "other case"}}), error);
    // The same resource also exists as a file, so the first expectation below proves that the
    // bundle wins over it.
    folder.Write("ui/icons/heart.txt", "from the file");
    folder.Write("plain.txt", "plain");

    EXPECT_EQ(resources.Load<TextAsset>("UI/icons/heart")->text,
              "from the bundle");                                            // bundle names in lower case
    EXPECT_EQ(resources.Load<TextAsset>("ui", "Heart")->text, "other case"); // resource names exactly
    EXPECT_EQ(resources.Load<TextAsset>("plain")->text, "plain");
    EXPECT_EQ(resources.Load<TextAsset>("nowhere"), nullptr);
    folder.Write("nowhere.txt", "late");
    EXPECT_EQ(resources.Load<TextAsset>("nowhere"), nullptr) << "a miss is not looked up again";
    EXPECT_NE(resources.Load<TextAsset>("languages/en"), nullptr);
    // The name was loaded as a TextAsset just above, so asking for it as a Localization gives null
    // instead of a second object.
    EXPECT_EQ(resources.Load<Localization>("languages/en"), nullptr) << "one name holds one type";
    EXPECT_EQ(resources.Load<TextAsset>("../outside"), nullptr);
    EXPECT_EQ(resources.Load<TextAsset>("ui", "absent"), nullptr);
}

TEST_F(TextsTest, TheStoresLanguageLoadsItsTableAndOnlyLaterChangesAreLogged) {
    Start();
    EXPECT_EQ(heard, std::vector<std::string>{""}) << "no language yet: nothing loaded";
    EXPECT_EQ(texts.GetText("Play"), "Play") << "without a table a key is its own text";
    auto& language = SystemProperties::Language();
    // Only two of the five codes load a table: the second "en" equals the current value, "xx" has
    // no file, and the path would reach the real fr.json if it were followed, so it must be turned
    // down as a code.
    for (const char* code : {"en", "en", "xx", "../languages/fr", "fr"}) {
        language.SetValue(code);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"", "en", "fr"}));
    EXPECT_EQ(texts.CurLang(), "fr");
    EXPECT_EQ(LOC::GetText("Play"), "Jouer");
    // One event for two loads: going from no language to "en" is not logged, going from "en" to
    // "fr" is.
    EXPECT_EQ(events, std::vector<std::string>{"LanguageChanged"});
    EXPECT_TRUE(
        std::any_of(log.begin(), log.end(), [](auto& l) { return l.find("refused") != std::string::npos; }));
}

TEST_F(TextsTest, LookUpsByContextTakeTheFirstRowWhoseContextEndsWithIt) {
    Start();
    SystemProperties::Language().SetValue("en");
    // "door" matches both menu/door and hall/door, and the earlier row wins. An empty context is
    // the end of any text, so it takes the first Open row. With no matching row, as for "cellar",
    // the key itself comes back.
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{"Open", "door"}, "Open door"}, {{"Open", "shop"}, "Open shop"}, {{"Open", ""}, "Open door"},
        {{"Open", "cellar"}, "Open"},    {{"Play", ""}, "Play"},          {{"Missing", ""}, "Missing"},
    };
    for (auto [query, text] : cases) {
        EXPECT_EQ(texts.GetText(query.first, query.second), text) << query.first << "/" << query.second;
    }
}

TEST(TabTokenizer, CellsEndAtTabsAndLineEndsAndQuotedCellsHoldThem) {
    // Two tabs in a row hold an empty cell, and \r\n ends a cell once without adding another after
    // it. Inside quotes, tabs and line ends are content and a doubled quote stands for one; a
    // quote left open runs to the end of the text.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a\tb\nc", {"a", "b", "c"}},
        {"a\t\tb\r\n", {"a", "", "b"}},
        {"\"x\ty\nz \"\"q\"\"\"\tnext", {"x\ty\nz \"q\"", "next"}},
        {"\"open to the end\tstill", {"open to the end\tstill"}},
        {"", {}},
    };
    for (auto& [text, cells] : cases) {
        TabTokenizer tokenizer(text, 0);
        std::vector<std::string> read;
        // An empty cell still counts as a value here; only the end of the text stops the loop.
        while (auto cell = tokenizer.Next()) {
            read.push_back(*cell);
        }
        EXPECT_EQ(read, cells) << text;
    }
}

TEST_F(TextsTest, TheTabSeparatedTableHasAColumnPerLanguageAndReportsRepeatedKeys) {
    folder.Write("ConfigGame.json", R"({"UsePO": false})");
    // Play stands twice on purpose: the first row must win, giving "Jouer" and not "Encore".
    folder.Write("languages/texts.txt", "Key\ten\tfr\nPlay\tPlay\tJouer\nPlay\tAgain\tEncore\n"
                                        "Quote\t\"Say \"\"hi\"\"\tnow\"\tDis\n");
    Start();
    SystemProperties::Language().SetValue("fr");
    EXPECT_EQ(texts.GetText("Key"), "fr") << "the header line is a row of its own";
    EXPECT_EQ(texts.GetText("Play"), "Jouer");
    EXPECT_EQ(texts.GetText("Missing"), "Missing");
    SystemProperties::Language().SetValue("en");
    EXPECT_EQ(texts.GetText("Quote"), "Say \"hi\"\tnow");
    SystemProperties::Language().SetValue("de"); // no column: nothing changes
    EXPECT_EQ(texts.CurLang(), "en");
    // The count is still one after the language has changed several times, so a repeated key is
    // not reported again with each switch.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Dup: Play"), 1);
}
