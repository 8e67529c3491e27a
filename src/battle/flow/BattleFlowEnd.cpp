// The end of a battle, the revive offer, the ways out of the result screen and the new-day check.
#include "battle/Scoring.h"
#include "battle/environment/AdditionalSceneManager.h"
#include "battle/flow/BattleFlow.h"
#include "battle/flow/ResetWaveHelper.h"
#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/profile/UserAdsData.h"
#include "data/tables/EndlessWaveConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Reachability.h"
#include "lobby/RatingMenu.h"
#include "services/ads/AdsSystem.h"
#include "services/ads/IAdsServiceProvider.h"
#include "services/remote/FirebaseRemoteConfigManager.h"
#include "services/tracking/BattleDataProvider.h"
#include "services/tracking/TolProjectTrackingTemplates.h"
#include "services/tracking/TrackingEventMapper.h"
#include "ui/audio/MusicManager.h"
#include "ui/audio/UISoundManager.h"
#include "ui/hud/HudMenu.h"
#include "ui/hud/KillFeedbackManager.h"
#include "ui/manager/BattleUiManager.h"
#include "ui/result/BattleResultMenu.h"
#include "ui/tutorial/TutorialMenu.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <utility>

namespace Grimhollow {

using Tolvane::Tracking::TrackingEventMapper;

namespace {

void PlayLobbyMusic() {
    if (auto* music = MusicManager::Instance()) {
        music->PlayLobbyTrack();
    }
}

// Sends the result first and the general end events after it, in the same order for a win and a
// loss.
void TrackEnd(bool won) {
    won ? TrackingEventMapper::NotifyBattleWin() : TrackingEventMapper::NotifyBattleLose();
    TrackingEventMapper::NotifyBattleEnd();
    Tolvane::Tracking::TolProjectTrackingTemplates::TrackBattleEnd();
}

void ReturnTrialGun() {
    if (auto* resources = PlayerResourceManager::Instance()) {
        resources->ResetGunUnlockByTryAds();
    }
}

} // namespace

// Closes the fight and picks the screen that follows. The order matters: isInBattle falls first so
// a pause from here on is no force quit, and the gold is capped before tracking stops and before a
// result screen can show it.
void BattleFlow::EndBattle(bool isWin) {
    if (auto* music = MusicManager::Instance()) {
        music->StopMusic();
    }
    isInBattle = false;
    if (Player* player = Player::Instance()) {
        player->Hide();
    }
    if (auto* ui = BattleUiManager::Instance()) {
        ui->isWin = isWin;
    }
    FinalizeRewardGold();
    if (auto* provider = Tolvane::Tracking::BattleDataProvider::Instance()) {
        provider->StopTrackingBattle(isWin);
    }
    auto* rating = RatingMenu::Instance();
    auto* ui = BattleUiManager::Instance();
    // A due rating menu takes the place of the result: neither OnBattleWon nor OnBattleLost is
    // called from here, no revive is offered, and the battle is concluded below.
    if (rating != nullptr && rating->CanShowRatingMenu()) {
        if (ui != nullptr) {
            ui->ShowRatingMenu();
        }
    } else if (isWin) {
        OnBattleWon();
    } else {
        if (auto* sound = UISoundManager::Instance()) {
            sound->PlayPlayerDeadSound();
        }
        OnBattleLost();
    }
    // A revive on offer keeps the battle open: a weapon on trial, the shield and the kill streak are
    // still the player's if the video brings them back. The answer ends it or takes it up again.
    if (!reviveOffered_) {
        Conclude();
    }
}

// The final step of a battle, reached from EndBattle when no revive is open, or from
// EndReviveOffer after a refusal. The trial gun goes back before the event, so subscribers to
// OnBattleEnd already find it returned.
void BattleFlow::Conclude() {
    ReturnTrialGun();
    OnBattleEnd.OnNext(engine::Unit{});
}

void BattleFlow::EndReviveOffer(bool revived) {
    // The exchange reads and clears the flag in one step, so a second answer, or one without an
    // open offer, does nothing. Without it a repeated refusal would raise OnBattleEnd twice.
    if (!std::exchange(reviveOffered_, false)) {
        return;
    }
    if (!revived) {
        Conclude();
        return;
    }
    isInBattle = true;
    PlayBattleMusic(); // the end of the battle had faded it out
}

void BattleFlow::FinalizeRewardGold() {
    auto table = Tolvane::EndlessWaveConfig::Instance();
    // The empty check also protects the clamp below: with no rows, last would be -1 and the range
    // 0 to -1 is invalid for std::clamp.
    if (ResetWaveHelper::IsNormalMode() || !table || table->dataArray.empty()) {
        return;
    }
    // The cap follows the normal day index; beyond the goldrush table the last row's cap holds.
    int last = static_cast<int>(table->dataArray.size()) - 1;
    int row = std::clamp(UserData::CurrentWave().Value(), 0, last);
    std::int64_t cap = table->dataArray[static_cast<std::size_t>(row)].RewardGold;
    // Only ever lowers the gold: with a cap of 500, 730 becomes 500 and 320 stays 320.
    Scoring::GoldInGoldRush().SetValue(std::min(Scoring::GoldInGoldRush().Value(), cap));
}

void BattleFlow::OnBattleWon() {
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowGameOverDialog(true);
    }
    TrackEnd(true);
}

// Offers a revive if a rewarded video is ready and today's allowance is not used up; otherwise
// shows the lost result and tracks it.
void BattleFlow::OnBattleLost() {
    auto* ads = Tolvane::Ads::AdsSystem::Instance();
    auto* remote = Tolvane::FirebaseRemoteConfigManager::Instance();
    // Without a remote config, or without this key, the limit is 0 and no revive is offered. With
    // a limit of 2, the offer comes at 0 and 1 revives used and stops at 2.
    int limit = remote != nullptr ? remote->GameDataConfig().value("reviveLimitPerDay", 0) : 0;
    bool canRevive = ads != nullptr && ads->IsReady() && ads->IsRewardedVideoAvailable() &&
                     UserData::Resurrections().Value() < limit;
    auto* ui = BattleUiManager::Instance();
    // Written on both outcomes, because EndBattle reads it straight after this call to decide
    // whether to conclude.
    reviveOffered_ = canRevive;
    if (canRevive) {
        engine::Time::SetScale(0);
        if (ui != nullptr) {
            ui->ShowResurrectMenu();
        }
        // Leaves before the result dialog and the loss tracking, since the battle may still go on.
        return;
    }
    if (ui != nullptr) {
        ui->ShowGameOverDialog(false);
    }
    TrackEnd(false);
}

// Moves on from the result screen, with an interstitial in between when one is due. Every
// condition has to hold; if one fails, for example with no internet connection, NextBattleFunc
// runs at once.
void BattleFlow::NextBattle() {
    const char* placement = ResetWaveHelper::IsNormalMode() ? "BATTLE_WIN_INT" : "FARM_COMPLETE_INT";
    auto* resources = PlayerResourceManager::Instance();
    auto* ads = Tolvane::Ads::AdsSystem::Instance();
    auto* provider = Tolvane::Ads::AdsSystem::ServiceProvider();
    bool skipped = BattleResultMenu::isSkipClick;
    bool due = resources != nullptr && resources->CanPlayInterstitialAdsUsingSkipCount(placement) &&
               engine::Reachability::IsInternetAvailable() && skipped && ads != nullptr && ads->IsReady() &&
               provider != nullptr;
    if (!due) {
        NextBattleFunc();
        return;
    }
    std::string name = placement;
    // The next day is prepared first on an error too, so a failed advertisement never blocks it.
    auto done = std::make_shared<bool>(false);
    // The three handlers share one flag, as a stream may complete after it has delivered a value.
    // Whichever comes first sets it and calls NextBattleFunc; without the flag, a shown
    // advertisement that then completes would advance the day twice.
    provider->ShowInterstitial(name).Subscribe(
        [this, done](engine::Unit) {
            if (*done) {
                return;
            }
            *done = true;
            // The pacing rules count this interstitial and wait from now.
            if (auto data = UserData::AdsData().Value()) {
                // Counted only here: an advertisement that failed or closed unseen does not use up
                // the allowance.
                data->WatchInterstitialAds();
            }
            if (auto* economy = PlayerResourceManager::Instance()) {
                economy->IsWatchingInterstitialAds(true);
            }
            NextBattleFunc();
        },
        [this, done, name](const engine::StreamError& error) {
            if (!*done) {
                *done = true;
                NextBattleFunc();
            }
            engine::Log::Info("{} interstitial ads has error! {}", name, error.message);
        },
        // An advertisement that closes without having been shown lets the player on as well.
        [this, done] {
            if (!*done) {
                *done = true;
                NextBattleFunc();
            }
        });
}

void BattleFlow::RequestBanner() {
    auto* ads = Tolvane::Ads::AdsSystem::Instance();
    auto* remote = Tolvane::FirebaseRemoteConfigManager::Instance();
    if (ads != nullptr) {
        // The banner's result is not needed; its errors are swallowed.
        ads->ShowBannerAds(remote == nullptr || remote->PlaceOnTop(), "")
            .Subscribe([](engine::Unit) {}, [](const engine::StreamError&) {});
    }
}

// Prepares what follows a finished battle. In normal mode the day advances now and the next
// environment loads behind the mask; in goldrush no reset happens here, as GoldrushStart rewinds
// to the first wave itself.
void BattleFlow::NextBattleFunc() {
    nextAction = ResetMode::NEXT_LEVEL;
    auto* ui = BattleUiManager::Instance();
    if (ResetWaveHelper::IsNormalMode()) {
        RequestBanner();
        ResetWaveHelper::Reset(ResetMode::NEXT_LEVEL);
        // The reset above has used the step up. If day 4 was won, the day is now 5, and a
        // NEXT_LEVEL left pending would make the next NormalStart skip to 6.
        nextAction = ResetMode::RETRY;
        auto load = [this] {
            if (sceneManager) {
                sceneManager->LoadNextEnvironmentScene([] {
                    // Looks the UI up again when the load is done instead of keeping the earlier
                    // pointer, which may no longer be valid by then.
                    if (auto* screens = BattleUiManager::Instance()) {
                        screens->HideSceneMask();
                    }
                });
            }
        };
        if (ui != nullptr) {
            ui->ShowSceneMask(load);
        } else {
            load();
        }
    }
    PlayLobbyMusic();
    if (ui != nullptr) {
        ui->ShowStartFromGameOver();
    }
}

// Only records the mode; the wave itself resets when the next battle starts. Kill feedback is
// cleared now so nothing of it runs on into the store screen.
void BattleFlow::RetryBattle() {
    if (auto* feedback = KillFeedbackManager::Instance()) {
        feedback->ClearAndDispose();
    }
    nextAction = ResetMode::RETRY;
    PlayLobbyMusic();
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowGunStoreFromGameOver(false);
    }
}

void BattleFlow::GiveUp() {
    PlayLobbyMusic();
    // The day does not move here: NormalStart hands PUSH_BACK to the reset, so the step back
    // happens when the next battle begins.
    nextAction = ResetMode::PUSH_BACK;
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowGunStoreFromGameOver(false);
    }
}

void BattleFlow::ExitBattle() {
    RequestBanner();
    PlayLobbyMusic();
    StopTutorialOnExitBattle();
    nextAction = ResetMode::RETRY;
    // Leaving is the end of the battle: the lobby must not count a force quit.
    isInBattle = false;
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowStartFromGameOver();
    }
    // Leaving does not pass through Conclude, so the trial gun has to be returned here too, again
    // ahead of the event.
    ReturnTrialGun();
    OnBattleExit.OnNext(engine::Unit{});
}

void BattleFlow::StopTutorialOnExitBattle() {
    auto* ui = BattleUiManager::Instance();
    // Day 1 is the day on which NormalStart shows this tutorial.
    if (ui != nullptr && UserData::CurrentWave().Value() == 1) {
        ui->StopSwitchHeavyTutorial();
    }
}

void BattleFlow::CheckNewDayLogin() {
    // Division turns the local time into a whole day number, and LastTimeOnline stores that
    // number, not a time. Launches at 23:50 and 00:10 fall on different days; two on one day
    // compare equal. If the clock is set back, today is smaller than the stored day and nothing is
    // renewed.
    std::int64_t today = engine::Clock::Current().LocalNow() / engine::TicksPerDay;
    auto* resources = PlayerResourceManager::Instance();
    bool newDay = UserData::LastTimeOnline().Value() < today;
    if (newDay) {
        UserData::LastTimeOnline().SetValue(today);
        UserData::Resurrections().SetValue(0);
    }
    if (resources != nullptr) {
        // Called on every check, with the flag telling whether the day is new.
        resources->SetAdsRemainForFreeResource(newDay);
    }
    // A new day allows the daily number of interstitials again.
    if (auto data = UserData::AdsData().Value(); newDay && data) {
        data->SetDefaultInterstitialPerDay();
    }
}

} // namespace Grimhollow
