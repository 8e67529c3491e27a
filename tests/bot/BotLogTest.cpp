// The bot's battle log: its cells, its file across runs, and the battle line read from the end state.
#include "../battle/BattleFixture.h"
#include "LogCells.h"

#include "battle/bot/BotData.h"
#include "battle/bot/BotLogLine.h"
#include "battle/bot/SaveLogFile.h"
#include "framework/app/AppSettings.h"
#include "ui/hud/HudMenu.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The UTF-8 byte order mark. The tests below expect it once, ahead of the header, in a log that
// WriteLog creates, and not at all in a file that was there before.
const std::string Bom = "\xEF\xBB\xBF";

// Binary mode keeps line endings as they are on disk, so the comparisons hold byte for byte. A
// file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("botlog-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Tolvane::AppSettings::dataFolder = folder.string();
        engine::Log::SetEchoToStderr(false);
        // SaveLogFile is used through static calls, so it is cleared here to let each test begin
        // like a freshly started game.
        SaveLogFile::Clear();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Puts a log on disk before the first WriteLog. The folder is made here because opening an
    // ofstream does not create missing directories.
    void Existing(const std::string& bytes) {
        std::filesystem::create_directories(SaveLogFile::FolderPath());
        std::ofstream(SaveLogFile::FilePath(), std::ios::binary) << bytes;
    }
    std::filesystem::path folder;
};

} // namespace

TEST(BotLogCells, OnlyACellWithACommaAQuoteOrALineBreakIsQuoted) {
    struct Case {
        std::vector<std::string> cells;
        std::string line;
    } cases[] = {
        {{"Day 1", "Win", "12"}, "Day 1,Win,12"},
        {{"1,200", "∞"}, "\"1,200\",∞"},
        {{"say \"hi\"", "x"}, "\"say \"\"hi\"\"\",x"},
        {{"two\nlines", ""}, "\"two\nlines\","},
    };
    for (const auto& c : cases) {
        std::string line = SaveLogFile::ArrayToString(c.cells);
        EXPECT_EQ(line, c.line);
        // Reading the line back must give the same cells, so quoting loses nothing, not even an
        // empty last cell.
        EXPECT_EQ(LogCells(line), c.cells) << line;
    }
    // 125.9 s is 2 minutes and 5 seconds: the fraction is cut, not rounded, and the seconds get no
    // leading zero.
    EXPECT_EQ(BotLogLine::PlayingTime(125.9f), "2:5");
    // 3661 s is 1 hour, 1 minute and 1 second, and just the last two are shown.
    EXPECT_EQ(BotLogLine::PlayingTime(3600 + 61), "1:1") << "whole hours are dropped";
}

TEST_F(LogFileTest, TheFirstWriteMakesTheFolderAndTheHeaderALaterRunKeepsTheLinesBefore) {
    ASSERT_TRUE(SaveLogFile::WriteLog("a,b"));
    std::string header = SaveLogFile::ArrayToString(SaveLogFile::Columns());
    EXPECT_EQ(ReadAll(SaveLogFile::FilePath()), Bom + header + "\na,b\n");
    EXPECT_EQ(SaveLogFile::Columns().size(), 21u);

    SaveLogFile::Clear(); // the game started again
    ASSERT_TRUE(SaveLogFile::WriteLog("c,d"));
    EXPECT_EQ(ReadAll(SaveLogFile::FilePath()), Bom + header + "\na,b\nc,d\n");
}

TEST_F(LogFileTest, AFileThatCannotBeReadIsAppendedToNeverCutShort) {
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is a plain bracket and cannot continue it, so
    // this text is not valid UTF-8.
    std::string unreadable = "one\ntwo \xC3\x28 three\nfour\n";
    Existing(unreadable);
    ASSERT_TRUE(SaveLogFile::WriteLog("new,line"));
    ASSERT_TRUE(SaveLogFile::WriteLog("newer,line"));
    // The old bytes stay in front untouched, with no mark or header added, and the second write
    // must not replace the first.
    EXPECT_EQ(ReadAll(SaveLogFile::FilePath()), unreadable + "new,line\nnewer,line\n");
}

class BattleLineTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Tolvane::AppSettings::dataFolder = std::filesystem::temp_directory_path().string();
    }
};

TEST_F(BattleLineTest, AWinZeroesTheZombiesHealthALossThePlayersAndEveryLineHas21Cells) {
    auto day = Day({3}, 90, 0, 90, 3);
    day.WaveName = "Day 1";
    PublishDays({day});
    Build();
    BotManager::Instance()->isUseBot = true;
    auto profile = std::make_shared<BotData>();
    profile->botName = "tester";
    BotManager::Instance()->BotData(profile);
    Step(2);
    flow->StartBattle();
    // The frame limit ends the loop if the zombies fail to appear; the count asserted below then
    // fails instead of the test hanging.
    for (int frame = 0; frame < 600 && Live().size() < 3; ++frame) {
        Step();
    }
    Step(); // the spawner lists the last one born on its next frame
    ASSERT_EQ(Live().size(), 3u);
    // Wounding one zombie first makes the expected sum differ from three full health bars.
    Live().front()->zombieHealth->TakeDamage(10, nullptr, -1);
    int zombiesHp = 0;
    for (Zombie* zombie : Live()) {
        zombiesHp += zombie->zombieHealth->HealthPoint();
    }
    player->playerHealth->SetHealthPoint(7);
    HudMenu::playingTime = 75;
    BotManager::amountHealUse = 2;

    // Both lines are built from the same state, so the result word alone decides which side reads
    // zero. A win keeps the player's 7 and writes 0 for the zombies; a loss does the reverse.
    auto win = BotLogLine::Cells("Win");
    auto lose = BotLogLine::Cells("Lose");
    ASSERT_EQ(win.size(), 21u);
    ASSERT_EQ(lose.size(), 21u);
    EXPECT_EQ(win[1], "Day 1");
    EXPECT_EQ(win[3], "tester");
    EXPECT_EQ(win[4], "2");
    // 75 s of playing time is 1 minute and 15 seconds.
    EXPECT_EQ(win[5], "1:15");
    EXPECT_EQ(win[6], "7");
    EXPECT_EQ(win[20], "0");
    EXPECT_EQ(lose[6], "0");
    EXPECT_EQ(lose[20], std::to_string(zombiesHp));
    EXPECT_EQ(LogCells(BotLogLine::Separator()), std::vector<std::string>(21, "------"));
}
