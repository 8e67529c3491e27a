/*
 * Walks the ways out of a lost or paused battle by pressing the menus' own handlers and answering
 * video requests through the fixture's ads object. A lost battle leads to the revive offer, and
 * from there a reward leads back to the battle, while a refusal, a failed video or a run-out count
 * leads to the loss. Game time stands still under the offer and the pause menu, so the waits here
 * run on real time. The screen name, the time scale and the UserData values are shared state,
 * which is why the tests set what they depend on or compare against a value read beforehand.
 */
#include "FeedbackWorld.h"

#include "battle/Scoring.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/UiText.h"
#include "services/ads/AdsSystem.h"
#include "ui/audio/MusicManager.h"
#include "ui/manager/GameLoading.h"
#include "ui/pause/GamePausedMenu.h"
#include "ui/result/BattleResultMenu.h"
#include "ui/revive/GameResurrectMenu.h"
#include "ui/widgets/AnimatedUIButton.h"

#include <nlohmann/json.hpp>

using namespace Grimhollow;

namespace {

// Taken from the remote config so the waits below follow the configured delay instead of a fixed
// number. A missing key or a value that is not a number throws and fails the test that asked.
int ReviveDelay() {
    return Tolvane::FirebaseRemoteConfigManager::Instance()
        ->AdsResurrectConfig()
        .at("reviveDelayTime")
        .get<int>();
}

// The singleton is read only after ShowResurrectMenu, so the menu it returns is the one just
// opened. Callers run a Step before they read the count or the screen.
GameResurrectMenu& OpenRevive() {
    engine::Time::SetScale(0); // as the battle flow leaves it when it offers the revive
    BattleUiManager::Instance()->ShowResurrectMenu();
    return *GameResurrectMenu::Instance();
}

} // namespace

// The countdown must stop for good at the first press. With a delay of 5, the count reads 4 after
// 1.1 seconds, still reads 4 after 7 more seconds behind the video, and only the reward moves
// things on.
TEST_F(FeedbackWorld, TheReviveCountdownHoldsWhileTheVideoIsOpenAndASecondPressCountsNothing) {
    auto& menu = OpenRevive();
    Step();
    const int delay = ReviveDelay();
    ASSERT_GT(delay, 1);
    EXPECT_EQ(menu._timeCount.Value(), delay);
    // A little over one second, so that exactly one tick has passed and the second is still far
    // off.
    Seconds(1.1);
    EXPECT_EQ(menu._timeCount.Value(), delay - 1);
    // Only this first press may ask for a video. The second press and the refusal after it must
    // change nothing, which the single request and the screen still being Resurrect confirm.
    menu.OnYes();
    menu.OnYes();
    menu.OnNo(); // the runner may press either while the video plays
    EXPECT_EQ(ads.requests, 1);
    // Longer than the whole delay, so a count that was merely slowed or restarted would also have
    // run out by now.
    Seconds(delay + 2.0);
    EXPECT_EQ(menu._timeCount.Value(), delay - 1) << "the countdown ran on behind the video";
    EXPECT_EQ(BattleUiManager::CurrentScreen, "Resurrect");
    const int before = UserData::Resurrections().Value();
    ads.Reward();
    Step();
    EXPECT_EQ(UserData::Resurrections().Value(), before + 1);
    EXPECT_EQ(BattleUiManager::CurrentScreen, "Battle");
    EXPECT_EQ(engine::Time::Scale(), 1);
    // Again longer than a full countdown: one left alive by the revive would reach zero within
    // this wait and bring up the loss.
    Seconds(delay + 1.0);
    // (The loading screen of this bare world opens the lobby meanwhile; only the loss matters here.)
    EXPECT_NE(BattleUiManager::CurrentScreen, "GameOver") << "a loss was shown after the revive";
    // The screen name alone could hide a loss, since the lobby opening afterwards overwrites it.
    // The result's own active flag does not have that gap.
    EXPECT_FALSE(BattleUiManager::Instance()->BattleResult()->gameObject().ActiveSelf());
}

// Both endings must leave the same state: the loss on screen, game time still stopped, no revive
// counted and the offer closed.
TEST_F(FeedbackWorld, TheReviveOfferEndsAsALossWhenTheCountRunsOutOrTheVideoFails) {
    struct Case {
        const char* name;
        std::function<void(GameResurrectMenu&)> act;
    };
    const Case cases[] = {
        {"count runs out on real time", [this](GameResurrectMenu&) { Seconds(ReviveDelay() + 0.2); }},
        {"video fails",
         [this](GameResurrectMenu& menu) {
             // The video has to be requested first, because Fail answers a request that is open.
             menu.OnYes();
             ads.Fail();
         }},
    };
    for (const auto& c : cases) {
        // The second case starts from the loss the first one left behind, so this also shows that
        // the offer can be opened again from there.
        auto& menu = OpenRevive();
        Step();
        const int before = UserData::Resurrections().Value();
        c.act(menu);
        Step();
        EXPECT_EQ(BattleUiManager::CurrentScreen, "GameOver") << c.name;
        EXPECT_EQ(engine::Time::Scale(), 0) << c.name;
        EXPECT_EQ(UserData::Resurrections().Value(), before) << c.name;
        EXPECT_FALSE(menu.gameObject().ActiveSelf()) << c.name;
    }
}

// The analytics count one impression per rewarded video watched, whichever screen asked for it.
TEST_F(FeedbackWorld, EachRewardedVideoOfTheBattleScreensCountsOneImpression) {
    // A handle of the test's own on the counter, found by its key, so it reads what the screens
    // write.
    Tolvane::ContextProperty<int> impressions("AdsImpressionTotalCount");
    int before = impressions.Value();
    auto& revive = OpenRevive();
    Step();
    revive.OnYes();
    ads.Reward();
    Step();
    ASSERT_EQ(BattleUiManager::CurrentScreen, "Battle");
    EXPECT_EQ(impressions.Value(), before + 1) << "revive";

    // Read afresh, so the result screen is held to exactly one more, whatever the revive added.
    before = impressions.Value();
    // With 100 to win and an empty purse, any gold above zero afterwards can only come from the
    // reward.
    Scoring::GoldInWave().SetValue(100);
    UserData::Gold().SetValue(0);
    auto* result = BattleUiManager::Instance()->BattleResult();
    BattleUiManager::Instance()->ShowGameOverDialog(true);
    // The video button pays nothing until the bar has started, so the drop-in has to finish first.
    Seconds(1.0);
    ASSERT_TRUE(result->luckyWheel->HasStarted());
    result->OnButtonNextWithAds();
    ads.Reward();
    Step();
    EXPECT_GT(UserData::Gold().Value(), 0) << "the multiplied reward was paid";
    EXPECT_EQ(impressions.Value(), before + 1) << "result";
}

// A revive takes up the battle that was lost: the weapon on trial stays lent, the battle's music comes
// back and the end of the battle is not announced. A refusal ends the battle and returns the weapon.
TEST_F(FeedbackWorld, ARevivedBattleGoesOnAndARefusalEndsIt) {
    auto& flow = *BattleFlow::Instance();
    UserData::MusicVolume().SetValue(10);
    ui().GameLoadingScreen()->gameObject().SetActive(false); // it would start the lobby music itself
    auto& music = *MusicManager::Instance();
    Tolvane::Ads::AdsSystem adsSystem;
    adsSystem.Setup();
    ads.IsRewardedVideoAvailable().SetValue(true);
    for (bool revived : {true, false}) {
        // The first round's revive raises this count, so it is put back to zero to give both
        // rounds the same start.
        UserData::Resurrections().SetValue(0);
        UserData::CurrentTryGun().SetValue(5);
        int ended = 0;
        auto counting = flow.OnBattleEnd.Subscribe([&](engine::Unit) { ++ended; });
        flow.isInBattle = true;
        // A lost battle is not over yet at this point: the end event and the return of the trial
        // weapon both wait for the player's answer, as the checks before the menu is used show.
        flow.EndBattle(false);
        Step();
        ASSERT_EQ(BattleUiManager::CurrentScreen, "Resurrect") << revived;
        EXPECT_EQ(ended, 0) << revived;
        EXPECT_EQ(UserData::CurrentTryGun().Value(), 5) << revived;
        auto& menu = *GameResurrectMenu::Instance();
        if (revived) {
            menu.OnYes();
            ads.Reward();
        } else {
            menu.OnNo();
        }
        // Long enough for either answer to take full effect, including the battle track reaching
        // its set level.
        Seconds(2.5);
        EXPECT_EQ(ended, revived ? 0 : 1) << revived;
        EXPECT_EQ(UserData::CurrentTryGun().Value(), revived ? 5 : 0) << revived;
        EXPECT_EQ(flow.isInBattle, revived);
        if (revived) {
            // The manager holds several sources and activeMusicSource is the index of the current
            // one, so the clip and volume must be read there and not from the first source.
            const auto& source = *music.musicSources[std::size_t(music.activeMusicSource)];
            EXPECT_EQ(source.clip.Get(), music.battleTracks.at(0).Get());
            EXPECT_TRUE(source.IsPlaying());
            EXPECT_NEAR(source.Volume(), music.Level(), 1e-4);
        }
        // The handler refers to this round's counter, which ends with the loop body, so it must be
        // gone before then.
        counting.Dispose();
    }
}

// Three rounds of pausing: the first resumes with the button, the second with the key, and the
// third tests the slider before the button. The slider comes last because by then the dialog has
// been opened three times, and a handler added at each opening would run three times for one move.
TEST_F(FeedbackWorld, PauseFreezesGameTimeUntilResumeAndBindsTheSliderOnce) {
    ui().GameLoadingScreen()->gameObject().SetActive(false); // it would cover the keys' buttons
    auto& flow = *BattleFlow::Instance();
    BattleUiManager::CurrentScreen = "Battle";
    for (int round = 0; round < 3; ++round) {
        flow.PauseBattle();
        Step();
        // Taken after a Step, when the pause is in force, so the clock must stand at exactly this
        // value a real second later.
        const double frozen = engine::Time::Now();
        Seconds(1);
        EXPECT_EQ(engine::Time::Now(), frozen);
        EXPECT_EQ(BattleUiManager::CurrentScreen, "GamePaused");
        EXPECT_TRUE(flow.isPaused);
        auto* pause = dynamic_cast<GamePausedMenu*>(BattleUiManager::Instance()->GamePausedDialog());
        ASSERT_NE(pause, nullptr);
        if (round == 2) {
            int raised = 0;
            auto counting = UserData::TouchSensitivity().Subscribe([&](const int&) { ++raised; });
            // Cleared in case subscribing itself reports the current value; only the slider's move
            // is to be counted.
            raised = 0;
            // Picks 7 if the slider is at 8 and 8 otherwise, so the value really changes whatever
            // was stored before.
            pause->sensitivitySlider->SetValue(pause->sensitivitySlider->Value() == 8 ? 7 : 8);
            EXPECT_EQ(raised, 1);
            counting.Dispose();
        }
        if (round == 1) {
            // The key that paused resumes too: the screen covers the pause button it pressed.
            engine::Input::Get().InjectKey("Escape", true);
            // A frame between press and lift, so that the key is seen held before it is released.
            Step();
            engine::Input::Get().InjectKey("Escape", false);
            Step(); // the lift clicks within this frame, which the pause still holds
        } else {
            pause->OnResumeButtonClicked();
        }
        Step();
        EXPECT_GT(engine::Time::Now(), frozen);
        EXPECT_EQ(BattleUiManager::CurrentScreen, "Battle");
        EXPECT_FALSE(flow.isPaused);
    }
}

TEST_F(FeedbackWorld, HomeIsOfferedOnEveryDayButTheFirst) {
    // The stored day counts from zero, so 0 is the first day, with the home button dead, and 3 is
    // the fourth, with it live.
    for (int day : {0, 3}) {
        UserData::CurrentWave().SetValue(day);
        BattleFlow::Instance()->PauseBattle();
        Step();
        auto* pause = dynamic_cast<GamePausedMenu*>(BattleUiManager::Instance()->GamePausedDialog());
        EXPECT_EQ(pause->homeButton->interactable, day != 0) << day;
        pause->OnResumeButtonClicked();
        Step(30);
    }
}
