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

// Next is the screen's main action when it stands alone, and steps back beside the video button when the
// bar is offered; either way it can be pressed as soon as it shows.
TEST_F(UiWorld, NextTakesTheMainColourOnlyWhenItStandsAlone) {
    auto& result = OpenWon(100);
    auto& next = *result.btnNextWave;
    const glm::vec4 beside = next.image->color;
    const struct {
        int day; // the bar is offered from the third day on
        bool alone;
    } cases[] = {{0, true}, {5, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        Seconds(1);
        result.gameObject().SetActive(false);
        UserData::CurrentWave().SetValue(c.day);
        OpenWon(100);
        Seconds(UserClassification::LuckyWheelConfig().TimeUntilSkipButton + 1);
        EXPECT_TRUE(next.IsInteractable());
        EXPECT_EQ(next.transform().LocalScale(), glm::vec3(1));
        const glm::vec4 shown = c.alone ? result.nextAloneColor : beside;
        EXPECT_EQ(next.image->color, shown);
        next.OnPointerDown({});
        EXPECT_EQ(next.image->color, next.highlightedColor * shown) << "the pressed look darkens it";
        next.OnPointerUp({});
        Seconds(0.5);
        EXPECT_EQ(next.image->color, shown) << "and the release gives it back";
    }
    EXPECT_NE(result.nextAloneColor, beside);
}

// Offered the bar, Next stays out of sight until it may skip the video, then grows in; the curve's dip
// below its start must never draw it mirrored, a flipped sliver where the button is about to be.
TEST_F(UiWorld, NextGrowsInFromNothingWithoutAMirroredSliver) {
    auto& result = OpenWon(100);
    auto& next = result.btnNextWave->transform();
    float waited =
        0.5f + UserClassification::LuckyWheelConfig().TimeUntilSkipButton; // drop-in, then the wait
    float lowest = 1;
    for (int frame = 0; frame < int((waited + 0.5f) * 60); ++frame) {
        Step(1);
        lowest = std::min(lowest, next.LocalScale().x);
        if (frame < int(waited * 60) - 2) {
            ASSERT_EQ(next.LocalScale(), glm::vec3(0)) << "frame " << frame;
        }
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_EQ(next.LocalScale(), glm::vec3(1));
}
