/*
 * Tests how the bot panel turns its text fields into settings. The first test feeds strings
 * straight to BotPanelSettings::Parse, which gives no value for malformed text; the second goes
 * through a panel with real input fields and checks that a failed update leaves the applied
 * settings alone.
 */
#include "LobbyFixture.h"

#include "engine/widgets/TextInput.h"
#include "lobby/menu/BotPanel.h"

using namespace Grimhollow;

TEST(BotPanelSettings, ReadsTwoDaysAroundASemicolonAndAWholeHealCount) {
    struct Case {
        const char *days, *heal;
        int speedEntry;
        bool read;
        // Rows with read set to false leave these at zero, and they are not compared.
        int first, last, kits, speed;
    } cases[] = {
        {"3;12", "10", 0, true, 3, 12, 10, 1},
        {"1;1", "0", 2, true, 1, 1, 0, 3},
        {"1;5", "2", 3, true, 1, 5, 2, 4},
        {"1;5", "2", 9, true, 1, 5, 2, 4},
        {"3-12", "10", 0, false},
        {"3;", "10", 0, false},
        {";12", "10", 0, false},
        {"3;12;", "10", 0, false},
        {"a;b", "10", 0, false},
        {"3;12", "ten", 0, false},
        {"3;12", "", 0, false},
        {"", "", 0, false},
    };
    for (const auto& c : cases) {
        auto read = BotPanelSettings::Parse(c.days, c.heal, c.speedEntry, "novice");
        ASSERT_EQ(read.has_value(), c.read) << c.days << " / " << c.heal;
        if (read) {
            EXPECT_EQ(std::tie(read->startDay, read->endDay, read->amountHeal, read->speed),
                      std::tie(c.first, c.last, c.kits, c.speed))
                << c.days;
        }
    }
}

// Malformed text is logged and changes nothing; the fixture fails on any exception that escaped.
TEST_F(LobbyTest, TheBotPanelKeepsItsSettingsWhenTheTextIsMalformed) {
    engine::World::BuildScope scope;
    auto& object = engine::GameObject::Create("BotPanel");
    auto& panel = object.AddComponent<BotPanel>();
    auto field = [&](const char* name, const char* text) {
        auto& input = engine::GameObject::Create(name, object.transform()).AddComponent<engine::TextInput>();
        input.SetText(text);
        return engine::Ref<engine::TextInput>(input);
    };
    panel.inputFieldDays = field("Days", "2;8");
    panel.inputFieldHeal = field("Heal", "4");
    // A good update has to come first, so that there are settings to keep when the next one fails.
    ASSERT_TRUE(panel.UpdataBotInfo());
    // Without a semicolon the days cannot be split, so the update returns false and 2, 8 and 4
    // stay applied.
    panel.inputFieldDays->SetText("2 to 8");
    EXPECT_FALSE(panel.UpdataBotInfo());
    EXPECT_EQ(std::tie(panel.applied.startDay, panel.applied.endDay, panel.applied.amountHeal),
              std::make_tuple(2, 8, 4));
}
