#include "UiWorld.h"

#include "battle/Scoring.h"
#include "data/economy/UserClassification.h"
#include "ui/audio/UISoundManager.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/result/BattleResultMenu.h"
#include "ui/widgets/AnimatedUIButton.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace Grimhollow;

namespace {

BattleResultMenu& OpenWon(std::int64_t reward) {
    Scoring::GoldInWave().SetValue(reward);
    auto* result = BattleUiManager::Instance()->BattleResult();
    EXPECT_NE(result, nullptr);
    BattleUiManager::Instance()->ShowGameOverDialog(true);
    return *result;
}

} // namespace

TEST_F(UiWorld, OneOpeningPaysOnceWhicheverNextIsPressedAndHowOften) {
    UserData::Gold().SetValue(1000);
    UserData::AdRemoved().SetValue(true); // the video button pays without a video
    auto& result = OpenWon(250);
    Seconds(1.0);
    ASSERT_TRUE(result.luckyWheel->HasStarted());
    Seconds(UserClassification::LuckyWheelConfig().TimeUntilSkipButton + 0.2);
    result.OnButtonNextClicked();
    // During the reward animation both Next buttons stay where they are; neither may pay again.
    for (int i = 0; i < 3; ++i) {
        result.OnButtonNextClicked();
        result.OnButtonNextWithAds();
        Step(5);
    }
    EXPECT_EQ(UserData::Gold().Value(), 1250);
    Seconds(4);
    EXPECT_EQ(UserData::Gold().Value(), 1250);
    EXPECT_EQ(BattleUiManager::CurrentScreen, "Start"); // the continuation ran, and only once
    EXPECT_EQ(BattleUiManager::PrevScreen, "GameOver");
}

TEST_F(UiWorld, TheVideoButtonPaysNothingUntilTheBarHasStarted) {
    UserData::Gold().SetValue(0);
    UserData::AdRemoved().SetValue(true);
    auto& result = OpenWon(100);
    result.OnButtonNextWithAds(); // still dropping in: the multipliers are not loaded
    Step(2);
    EXPECT_EQ(UserData::Gold().Value(), 0);
    EXPECT_FALSE(result.HasPaid());
    Seconds(1.0);
    int m = result.luckyWheel->Multiply();
    ASSERT_GT(m, 0);
    result.OnButtonNextWithAds();
    EXPECT_EQ(UserData::Gold().Value(), 100 * m);
}

TEST_F(UiWorld, ALostBattleShowsOnlyTheLoseContent) {
    auto* result = BattleUiManager::Instance()->BattleResult();
    BattleUiManager::Instance()->ShowGameOverDialog(false);
    EXPECT_EQ(BattleUiManager::CurrentScreen, "GameOver");
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_TRUE(result->lose->ActiveSelf());
    EXPECT_FALSE(result->win->ActiveSelf());
    Seconds(1);
    EXPECT_FALSE(result->luckyWheel->HasStarted()); // a loss never starts the bar
}

// A way out that plays its own cue takes one sound, not its cue and the button's click on top of it.
TEST_F(UiWorld, EachButtonOfTheLostResultPlaysOneSound) {
    BattleUiManager::Instance()->ShowGameOverDialog(false);
    Seconds(1);
    auto busy = [] {
        const auto& slots = UISoundManager::Instance()->Slots();
        return std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return !slot->isFree; });
    };
    auto button = [](const char* name) -> AnimatedUIButton& {
        for (auto& found : engine::World::Get().FindObjectsOfType<AnimatedUIButton>(true)) {
            if (found->gameObject().name == name) {
                return *found;
            }
        }
        throw std::runtime_error(std::string("no button ") + name);
    };
    for (const char* name : {"Result.GiveUp", "Result.GiveUpYes"}) {
        ASSERT_EQ(busy(), 0);
        button(name).OnPointerClick({});
        EXPECT_EQ(busy(), 1) << name;
        Step(2);
    }
}
