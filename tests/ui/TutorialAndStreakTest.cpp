/*
 * Plays the tutorial prompts, the HUD button locks and the kill feedback on the shared interface
 * world, mostly by calling the managers and raising battle events directly instead of fighting a
 * real battle. Time passes in real frames, so a test can stop the game clock and still watch what
 * the widgets do. The tutorial tests set the current wave first, since the overlay chooses its
 * behaviour by day, counted from 0. The layout tests repeat their measurements in three window
 * shapes and let the popups expire between rounds.
 */
#include "FeedbackWorld.h"

#include "battle/flow/ResetWaveHelper.h"
#include "engine/render/Camera.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiSystem.h"
#include "ui/hud/HudMenu.h"
#include "ui/hud/KillFeedbackManager.h"
#include "ui/hud/UIKillStreak.h"
#include "ui/tutorial/TutorialMenu.h"
#include "ui/widgets/AnimatedUIButton.h"

using namespace Grimhollow;

namespace {

/// Stands for the HUD parts that make fire and reload usable again every frame (the reload bar).
class ReEnabler : public engine::Component {
    // Writes true on each update without asking whether a lock is in force, so a lock that was
    // applied just once would be undone on the next frame.
    void OnUpdate() override {
        auto* hud = HudMenu::Instance();
        hud->shootButton->interactable = true;
        hud->reloadButton->interactable = true;
    }
};

struct Usable {
    bool shoot, reload, pause, slot[4];
};

// Returns a copy of the flags as they are now; a stored result does not follow later changes, so
// read again after each step.
Usable Read() {
    auto& hud = *HudMenu::Instance();
    return {hud.shootButton->interactable,
            hud.reloadButton->interactable,
            hud.pauseButton->interactable,
            {hud.gunToogles[0]->interactable, hud.gunToogles[1]->interactable,
             hud.gunToogles[2]->interactable, hud.gunToogles[3]->interactable}};
}

} // namespace

TEST_F(FeedbackWorld, TheFirstDayLocksTheHudAndTheShootPromptLeavesOnlyFireUsable) {
    UserData::CurrentWave().SetValue(0);
    auto& ui = *BattleUiManager::Instance();
    ui.ShowTutorial();
    Step();
    EXPECT_EQ(BattleUiManager::CurrentScreen, "Tutorial");
    Usable aim = Read();
    EXPECT_FALSE(aim.shoot || aim.reload || aim.pause || aim.slot[0] || aim.slot[3]);
    TutorialMenu& tutorial = *ui.Tutorial();
    // Ending the aim part frees the pause button and starts the wait for the shoot prompt.
    tutorial.HideAimTutorial();
    Step();
    EXPECT_TRUE(Read().pause);
    // Added only after the first lock has been checked, so that it competes with the shoot
    // prompt's lock alone.
    engine::GameObject::Create("ReloadBar").AddComponent<ReEnabler>();
    // The extra 0.2 s, twelve frames, carries the test past the delay and into the prompt, which
    // freezes the game clock.
    Seconds(tutorial.timeBeforeShootTut + 0.2);
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_TRUE(ui.isInShootingTutorial);
    // These are thirty real frames that run although the time scale is 0, giving the component
    // above many chances to overwrite the lock.
    Seconds(0.5);
    Usable prompt = Read();
    EXPECT_TRUE(prompt.shoot);
    EXPECT_FALSE(prompt.reload) << "a widget refreshing the buttons undid the prompt's lock";
    EXPECT_FALSE(prompt.pause || prompt.slot[1]);
    // Firing is what ends the prompt: the clock runs again, the flag clears and the other buttons
    // come back.
    ui.OnShoot();
    Step();
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(ui.isInShootingTutorial);
    EXPECT_TRUE(Read().pause);
    EXPECT_EQ(BattleUiManager::CurrentScreen, "Tutorial") << "the name lasts the battle";
}

// The wave reset gives fire and reload back whatever took them away; the rest of a lock is the lock's own
// to lift.
TEST_F(FeedbackWorld, AWaveResetMakesFireAndReloadUsableAgain) {
    Step();
    HudMenu::Instance()->LockAllButtons();
    ResetWaveHelper::Reset(ResetMode::RETRY);
    Usable after = Read();
    EXPECT_TRUE(after.shoot && after.reload);
    EXPECT_FALSE(after.pause);
}

TEST_F(FeedbackWorld, ASlotWhoseWeaponIsMissingGetsNoSwitchPromptNowOrLater) {
    UserData::CurrentWave().SetValue(0);
    auto& ui = *BattleUiManager::Instance();
    ui.ShowTutorial();
    Step();
    TutorialMenu& tutorial = *ui.Tutorial();
    // Firing before the aim part is over uses up the shoot prompt, so the switch prompt is the
    // only one left that could stop the clock below.
    ui.OnShoot(); // no shoot prompt
    tutorial.HideAimTutorial();
    Seconds(tutorial.timeBeforeSwitchPrompt + 1);
    // No player holds a weapon for that slot here: the prompt would freeze play with nothing to press.
    EXPECT_FALSE(ui.isInSwitchingTutorial);
    // The prompt is given up for good, not put off, which the five further seconds confirm.
    EXPECT_TRUE(tutorial.disableSwitchTut);
    EXPECT_EQ(engine::Time::Scale(), 1);
    Seconds(5);
    EXPECT_FALSE(ui.isInSwitchingTutorial);
}

TEST_F(FeedbackWorld, TheSecondDaysHeavyPromptDiesWithTheBattle) {
    UserData::CurrentWave().SetValue(1);
    auto& ui = *BattleUiManager::Instance();
    ui.ShowSwitchHeavyTutorial();
    // The battle ends three seconds into the prompt's wait. The twelve seconds after it give a
    // wait that had survived the end of the battle time to open the overlay and freeze the clock.
    Seconds(3);
    BattleFlow::Instance()->OnBattleEnd.OnNext(engine::Unit{});
    Seconds(12);
    EXPECT_FALSE(ui.tutorialMenu->ActiveSelf());
    EXPECT_EQ(engine::Time::Scale(), 1);
    Usable after = Read();
    EXPECT_TRUE(after.shoot && after.pause);
}

TEST_F(FeedbackWorld, TheOverlaySwitchesItselfOffAfterTheFirstTwoDays) {
    UserData::CurrentWave().SetValue(4);
    auto& ui = *BattleUiManager::Instance();
    // The clock is stopped beforehand to show that the overlay sets the scale back to 1 when it
    // leaves, so a day without a tutorial cannot stay frozen.
    engine::Time::SetScale(0);
    ui.tutorialMenu->SetActive(true);
    Step(2);
    EXPECT_FALSE(ui.tutorialMenu->ActiveSelf());
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(FeedbackWorld, StreakGradesFollowTheRowsInOrder) {
    auto& kills = *KillFeedbackManager::Instance();
    for (int i = 0; i < 4; ++i) {
        // Sets its own limits so that the cases do not depend on the tuned values. Each limit is
        // inclusive: 3 is still KillStreak and 4 is the first KillingSpree, 12 is still
        // Dominating, and 13 lies beyond the last row and gives Godlike. A total of 0 has no
        // grade.
        kills._listFeedbackDatas[std::size_t(i)].MaxKill = std::array{3, 5, 8, 12}[std::size_t(i)];
    }
    using G = KillFeedbackManager::Grade;
    const std::pair<int, G> cases[] = {{0, G::None},         {1, G::KillStreak},  {3, G::KillStreak},
                                       {4, G::KillingSpree}, {6, G::Unstoppable}, {8, G::Unstoppable},
                                       {9, G::Dominating},   {12, G::Dominating}, {13, G::Godlike}};
    for (auto [total, grade] : cases) {
        EXPECT_EQ(kills.GetKillFeedbackResultFromTotalKill(total), grade) << total;
    }
}

TEST_F(FeedbackWorld, AStreakClosesAfterAQuietSpellButNotInTheBattlesFirstPeriod) {
    auto& kills = *KillFeedbackManager::Instance();
    auto& flow = *BattleFlow::Instance();
    // Read from the first row rather than written as a number, so the test follows the tuning.
    const float quiet = kills._listFeedbackDatas[0].TimeBetweenKill;
    std::vector<KillFeedbackManager::Grade> closes;
    auto heard = kills.OnShowKillStreakResult.Subscribe(
        [&](const KillFeedbackManager::Grade& g) { closes.push_back(g); });
    // Two battles: in the first the kill falls halfway through the opening period, in the second
    // one second after it has passed.
    for (float startAfter : {quiet / 2, quiet + 1}) {
        closes.clear();
        flow.isInBattle = true;
        flow.OnBattleStart.OnNext(engine::Unit{});
        Seconds(startAfter);
        kills.UpdateKill(1);
        // A report of 0 adds nothing to the total. In the early battle 1 + 0 + 4 makes the 5 whose
        // grade is compared below.
        kills.UpdateKill(0);
        Seconds(quiet + 0.2);
        bool early = startAfter < quiet;
        EXPECT_EQ(closes.size(), early ? 0u : 1u) << startAfter;
        // The streak begun too early was left open, not dropped, so the next kills add to it and
        // the following quiet spell closes it with a single result.
        if (early) {
            kills.UpdateKill(4);
            Seconds(quiet + 0.2);
            ASSERT_EQ(closes.size(), 1u);
            EXPECT_EQ(kills.GetKillFeedbackResultFromTotalKill(5), closes[0]);
        }
        // Closing a streak also sets the count back to zero, ready for the next one.
        EXPECT_EQ(kills.TotalKill.Value(), 0);
        engine::Time::SetScale(0);
        kills.UpdateKill(2);
        // The quiet spell is measured in game time: three times its length in real frames passes
        // here with the clock stopped, and the two kills must still be counted.
        Seconds(quiet * 3);
        EXPECT_EQ(kills.TotalKill.Value(), 2) << "a pause closed the streak";
        engine::Time::SetScale(1);
        flow.OnBattleEnd.OnNext(engine::Unit{});
        // The two kills from the pause are still on the count, and would otherwise add to the next
        // battle's streak.
        kills.TotalKill.SetValue(0);
    }
    heard.Dispose();
}

TEST_F(FeedbackWorld, TheStreakViewHearsEveryBattleStartAfterTheHudHid) {
    auto& hud = HudMenu::Instance()->gameObject();
    auto* view = hud.GetComponentInChildren<UIKillStreak>(true);
    ASSERT_NE(view, nullptr);
    auto& kills = *KillFeedbackManager::Instance();
    // Repeated because a subscription that is dropped on hiding and not renewed on showing would
    // pass the first battle and fail a later one.
    for (int battle = 0; battle < 3; ++battle) {
        hud.SetActive(false);
        Step();
        EXPECT_FALSE(view->HearsBattleStart());
        hud.SetActive(true);
        Step();
        // Puts a result on show by hand, so that the battle start has something to clear. No frame
        // runs in between: the view has to react within the event call itself.
        kills.OnShowKillStreakResult.OnNext(KillFeedbackManager::Grade::Godlike);
        EXPECT_TRUE(view->IsShowingKillStreakResult());
        BattleFlow::Instance()->OnBattleStart.OnNext(engine::Unit{});
        EXPECT_FALSE(view->IsShowingKillStreakResult()) << "battle " << battle;
    }
}

// A headshot's popup starts where the player saw the zombie's head, above or below the middle alike, in a
// 16:9, a 4:3 and a 21:9 window.
TEST_F(FeedbackWorld, AHeadshotPopupStartsOnTheHeadAsSeenInEveryWindowShape) {
    auto& eye = engine::GameObject::Create("MainCamera");
    eye.tag = "MainCamera";
    auto& camera = eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({0, 1.7f, 0});
    auto& hud = HudMenu::Instance()->gameObject();
    auto& kills = *KillFeedbackManager::Instance();
    const std::pair<int, int> windows[] = {{1280, 720}, {1024, 768}, {2560, 1080}};
    // With the eye at a height of 1.7, the first head is above it and to one side, the second
    // below it and to the other, so a flipped or shifted axis shows up in at least one of them.
    const glm::vec3 heads[] = {{-2, 3.5f, 10}, {3, 0.5f, 12}};
    for (auto [width, height] : windows) {
        engine::UiSystem::Get().SetWindowSize(width, height);
        Step();
        for (glm::vec3 head : heads) {
            // Measured with no frame in between, so the box is where the popup starts, before any
            // movement.
            kills.OnShowFeedbackHeadshot.OnNext(head);
            glm::vec3 seen = camera.WorldToScreenPoint(head);
            auto shown = hud.GetComponentsInChildren<TextFeedback>();
            ASSERT_EQ(shown.size(), 1u) << "the earlier popups are gone";
            auto box = shown[0]->gameObject().GetComponent<engine::RectTransform>()->WindowRect();
            EXPECT_NEAR(box.CenterX(), seen.x, 1) << width << "x" << height;
            EXPECT_NEAR(box.CenterY(), seen.y, 1) << width << "x" << height;
            // Lets this popup expire, because the next round expects to find exactly one.
            Seconds(2);
        }
    }
}

// While the count swells at a kill it keeps off the word beside it, and a multi-kill popup at its highest
// stays under the zombie counter, in a 16:9, a 4:3 and a 21:9 window.
TEST_F(FeedbackWorld, KillFeedbackKeepsOffTheTitleAndTheCounterInEveryWindowShape) {
    auto& eye = engine::GameObject::Create("MainCamera");
    eye.tag = "MainCamera";
    eye.AddComponent<engine::Camera>();
    auto& hud = HudMenu::Instance()->gameObject();
    auto* view = hud.GetComponentInChildren<UIKillStreak>(true);
    ASSERT_NE(view, nullptr);
    engine::RectTransform* counter = nullptr;
    for (auto* rect : hud.GetComponentsInChildren<engine::RectTransform>(true)) {
        if (rect->gameObject().name == "ZombieCounter") {
            counter = rect;
        }
    }
    ASSERT_NE(counter, nullptr);
    auto& kills = *KillFeedbackManager::Instance();
    const std::pair<int, int> windows[] = {{1280, 720}, {1024, 768}, {2560, 1080}};
    for (auto [width, height] : windows) {
        engine::UiSystem::Get().SetWindowSize(width, height);
        Step();
        kills.UpdateKill(1);
        kills.OnShowFeedbackMultikill.OnNext({0, 1.7f, 10});
        auto counterBox = counter->WindowRect();
        // Fifty frames are about 0.83 s. Each one is checked because the overlap matters at the
        // peak of the swelling and of the popup's rise, whose frame the test does not assume.
        for (int frame = 0; frame < 50; ++frame) {
            Step();
            auto count =
                view->_txtKillStreak->gameObject().GetComponent<engine::RectTransform>()->WindowRect();
            auto title = view->_txtFeedback->gameObject().GetComponent<engine::RectTransform>()->WindowRect();
            // The right edge of the count may touch the left edge of the word but not pass it.
            ASSERT_LE(count.x + count.width, title.x) << width << "x" << height << " frame " << frame;
            for (auto* popup : hud.GetComponentsInChildren<TextFeedback>()) {
                // The words' own height, not their wider box's.
                auto& label = *popup->_txtFeedback;
                auto* rect = label.gameObject().GetComponent<engine::RectTransform>();
                auto box = rect->WindowRect();
                // Window y grows downwards, so the top is the centre minus half the height. The
                // preferred size is in layout units, and box.height / sizeDelta.y converts it to
                // window pixels: text 40 high in a box of 100 drawn 150 high reaches 40 / 2 * 1.5
                // = 30 pixels above the centre.
                float top = box.CenterY() - label.PreferredSize().y / 2 * box.height / rect->sizeDelta.y;
                ASSERT_GE(top, counterBox.y + counterBox.height)
                    << width << "x" << height << " frame " << frame;
            }
        }
        // Gives the popup time to go before the window changes shape, so the next round does not
        // measure an old one.
        Seconds(2);
    }
}
