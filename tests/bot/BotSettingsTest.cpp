// The bot's settings: its days, its profile and what the launch flag sets; the shipped data loads; the
// HUD shows what the profile reaches.
#include "battle/bot/BotData.h"
#include "battle/bot/BotManager.h"
#include "engine/assets/Resources.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "ui/hud/HudMenu.h"

#include <gtest/gtest.h>

using namespace Grimhollow;

namespace {

// Counts the errors logged during a test, so that a test can demand none or an exact number of
// refusals.
class BotSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Resources::UseDefaultRoots();
        engine::Log::SetEchoToStderr(false);
        // The listener captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        errors = engine::Log::AddListener([this](engine::LogLevel level, std::string_view) {
            problems += level == engine::LogLevel::Error ? 1 : 0;
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(errors);
        // The flag is static and not part of a world; left set, it would turn the bot on in
        // managers made by later tests.
        BotManager::launchWithBot = false;
        engine::World::Reset();
    }
    BotManager& Make() {
        engine::World::BuildScope scope;
        return engine::GameObject::Create("Bot").AddComponent<BotManager>();
    }
    int errors = 0;
    int problems = 0;
};

} // namespace

TEST_F(BotSettingsTest, DaysTakeTwoWholeNumbersAndMalformedTextKeepsBoth) {
    BotManager& bot = Make();
    // Text counts as a whole or not at all: "4;x" does not keep its valid 4, and both one number
    // and three numbers are turned down.
    struct Case {
        const char* text;
        int start, end;
    } cases[] = {{"3;12", 3, 12}, {"1;10", 1, 10}, {"5", 1, 10},     {"a;7", 1, 10},
                 {"4;x", 1, 10},  {"", 1, 10},     {"2;3;4", 1, 10}, {"6;60", 6, 60}};
    for (const auto& c : cases) {
        // Reset on each pass, because a refused text keeps what was there: after "3;12", the case
        // "5" would otherwise report 3 and 12.
        bot.startDay = 1;
        bot.endDay = 10;
        bot.Days(c.text);
        EXPECT_EQ(bot.StartDay(), c.start) << c.text;
        EXPECT_EQ(bot.EndDay(), c.end) << c.text;
    }
}

TEST_F(BotSettingsTest, TheProfileSetsTheSearchAngleAndDistance) {
    BotManager& bot = Make();
    // The angle and distance are static, so having no profile must write zeros and not leave the
    // reach of an earlier bot standing.
    bot.BotData(nullptr);
    EXPECT_EQ(BotManager::currentAngel, 0);
    EXPECT_EQ(BotManager::currentDistance, 0);
    auto half = std::make_shared<BotData>();
    half->findZombieRatio = 0.5f;
    bot.BotData(half);
    EXPECT_FLOAT_EQ(BotManager::currentAngel, 30);
    EXPECT_FLOAT_EQ(BotManager::currentDistance, 5);
    EXPECT_EQ(bot.BotData(), half);
}

TEST_F(BotSettingsTest, TheLaunchFlagPlaysTheWholeCampaignWithTheDefaultProfile) {
    EXPECT_FALSE(Make().isUseBot);
    // Set before the second manager is made, since the test expects the flag to have taken effect
    // by the time Make returns. The manager made above, without the flag, does not use the bot.
    BotManager::launchWithBot = true;
    BotManager& bot = Make();
    EXPECT_TRUE(bot.isUseBot);
    EXPECT_EQ(bot.endDay, BotManager::LaunchEndDay);
    ASSERT_TRUE(bot.botData);
    EXPECT_EQ(bot.botData->botName, BotManager::DefaultProfile);
    EXPECT_GT(BotManager::currentDistance, 0);
    // The default profile must load without a logged error, not merely end up as some usable
    // object.
    EXPECT_EQ(problems, 0);
}

TEST_F(BotSettingsTest, TheShippedProfilesRiseInSkillAndTheTreeLoads) {
    std::vector<std::shared_ptr<BotData>> profiles;
    for (const char* name : {"novice", "average", "expert"}) {
        profiles.push_back(BotData::Load(name));
        // Stops the test on a missing profile, as the next line and the loop below dereference it.
        ASSERT_TRUE(profiles.back()) << name;
        EXPECT_EQ(profiles.back()->botName, name);
    }
    // Starts at 1 so that each profile is compared with the one before it. The comparison is
    // strict: two equal neighbours fail.
    for (std::size_t i = 1; i < profiles.size(); ++i) {
        EXPECT_GT(profiles[i]->aimZombieSpeed, profiles[i - 1]->aimZombieSpeed);
        EXPECT_GT(profiles[i]->aimZombieHeadRatio, profiles[i - 1]->aimZombieHeadRatio);
    }
    EXPECT_TRUE(Make().Tree());
    EXPECT_EQ(problems, 0);
}

TEST_F(BotSettingsTest, AMalformedProfileIsRefusedByNameAndReason) {
    // Three ways to be refused: a list where an object is expected, a word where a number belongs,
    // and a name with no profile.
    EXPECT_FALSE(BotData::Parse("[1]", "bot/list.json"));
    EXPECT_FALSE(BotData::Parse(R"({"aimZombieSpeed": "fast"})", "bot/typo.json"));
    EXPECT_FALSE(BotData::Load("nobody"));
    // Each refusal logs exactly one error, so three attempts make three.
    EXPECT_EQ(problems, 3);
    // A profile may be incomplete: the fields given are read and the others stay at their
    // defaults, without a refusal.
    auto partial = BotData::Parse(R"({"botName": "x", "healRatio": 10})", "bot/partial.json");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->healRatio, 10);
    EXPECT_EQ(partial->switchGunPriority, "4;3;2;1") << "what the file leaves out keeps its default";
}

TEST_F(BotSettingsTest, TheHudShowsTheBotsViewAtTheProfilesReachAndItsToggleHidesIt) {
    BotManager& bot = Make();
    auto profile = std::make_shared<BotData>();
    profile->findZombieRatio = 0.6f;
    bot.BotData(profile);
    engine::World::BuildScope scope;
    auto& root = engine::GameObject::Create("CanvasHud");
    auto& hud = root.AddComponent<HudMenu>();
    auto& overlay = engine::GameObject::Create("BotOverlay", root.transform());
    auto& view = engine::RectTransform::Create("BotView", overlay.transform());
    // The HUD is wired by hand here: the panel is the parent that appears with the bot, the view
    // is the child that gets scaled.
    hud.overlapPanel = engine::Ref<engine::GameObject>(&overlay);
    hud.botView = engine::Ref<engine::RectTransform>(&view);
    for (bool playing : {false, true}) {
        bot.isUseBot = playing;
        // Back to full size before each pass, so that 1 without the bot shows an untouched scale,
        // and 0.6 with it can come only from findZombieRatio.
        view.transform().SetLocalScale(glm::vec3(1));
        hud.ShowWaveDay();
        EXPECT_EQ(overlay.ActiveSelf(), playing);
        EXPECT_FLOAT_EQ(view.transform().LocalScale().x, playing ? 0.6f : 1) << "bot playing: " << playing;
        EXPECT_FLOAT_EQ(view.transform().LocalScale().z, playing ? 0.6f : 1);
    }
    // The toggle acts on the view itself; the loop left the overlay around it active.
    hud.OnToggleBotViewClicked(false);
    EXPECT_FALSE(view.gameObject().ActiveSelf());
    hud.OnToggleBotViewClicked(true);
    EXPECT_TRUE(view.gameObject().ActiveSelf());
}
