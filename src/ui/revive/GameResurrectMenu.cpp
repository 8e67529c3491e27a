/*
 * Runs the revive offer as a race between a countdown and a rewarded video. Enabling the screen
 * starts the Countdown routine, which calls OnNo at zero; OnYes opens a video request whose
 * callbacks lead to Revive, to OnNo or back to the countdown. requestOpen_ ties them together:
 * while it is set the count holds and both answers are refused, so it has to be cleared before
 * either outcome is run.
 */
#include "ui/revive/GameResurrectMenu.h"

#include "battle/bot/BotManager.h"
#include "battle/flow/BattleFlow.h"
#include "data/UserData.h"
#include "data/texts/LocalizedLabel.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/UiText.h"
#include "lobby/offers/AdFlows.h"
#include "services/remote/FirebaseRemoteConfigManager.h"
#include "services/tracking/TolProjectTrackingTemplates.h"
#include "services/tracking/TrackingDataCollector.h"
#include "services/tracking/TrackingEventMapper.h"
#include "ui/manager/BattleUiManager.h"
#include "weapons/loadout/WeaponTrigger.h"
#include "weapons/player/Player.h"

#include <nlohmann/json.hpp>

namespace Grimhollow {

namespace {

constexpr const char* Placement = "RESPAWN";

// A member that is absent or not an integer reads as 0, so callers need no check of their own.
int ConfigInt(const nlohmann::json& record, const char* member) {
    auto found = record.find(member);
    return found != record.end() && found->is_number_integer() ? found->get<int>() : 0;
}

// Sends the shoot button's release to the weapon trigger. Both outcomes of the offer call it, so a
// press is not left held on either way out.
void ReleaseTrigger() {
    if (auto* player = Player::Instance(); player != nullptr && player->weaponTrigger) {
        player->weaponTrigger->OnShootButtonUp();
    }
}

} // namespace

void GameResurrectMenu::OnCreated() {
    instance_ = engine::Ref<GameResurrectMenu>(this);
}

void GameResurrectMenu::OnStart() {
    // These subscriptions last from the first start to destruction, across closing and reopening,
    // so they are made here and not in OnEnabled, where each opening would add another pair.
    disposable_.Add(UserData::LanguageSelected().Subscribe(
        [this](const std::shared_ptr<::Language>&) { WriteRevivesLeft(); }));
    disposable_.Add(_timeCount.Subscribe([this](int seconds) {
        if (_txtCount) {
            _txtCount->SetText(std::to_string(seconds));
        }
    }));
}

void GameResurrectMenu::OnEnabled() {
    // A request left open by an earlier showing would hold the new countdown and make both buttons
    // dead.
    requestOpen_ = false;
    // Written as the offer opens: the first frame hook comes a frame late, and until then the label
    // would show its pattern with the count's place unfilled.
    WriteRevivesLeft();
    countdown_ = Run(Countdown());
}

void GameResurrectMenu::OnDisabled() {
    // Ends the count with the screen; otherwise it could run on after a revive and reach OnNo
    // during a later showing.
    Stop(countdown_);
}

void GameResurrectMenu::OnDestroyed() {
    disposable_.Dispose();
}

engine::Routine GameResurrectMenu::Countdown() {
    // The length of the count comes from the remote configuration, so nothing ticks until its
    // manager exists.
    co_await engine::Until{[] { return Tolvane::FirebaseRemoteConfigManager::Instance() != nullptr; }};
    // A reviveDelayTime of 5 gives five one-second waits and then the loss. If the value is
    // missing it reads as 0, the loop is skipped and the offer is declined at once.
    _timeCount.SetValue(
        ConfigInt(Tolvane::FirebaseRemoteConfigManager::Instance()->AdsResurrectConfig(), "reviveDelayTime"));
    while (_timeCount.Value() > 0) {
        co_await engine::RealSeconds{1};
        // A second that ran while the video was open is not counted: the player is still deciding.
        if (requestOpen_) {
            co_await engine::Until{[this] { return !requestOpen_; }};
            continue;
        }
        _timeCount.SetValue(_timeCount.Value() - 1);
    }
    OnNo();
}

void GameResurrectMenu::OnYes() {
    if (requestOpen_) {
        return;
    }
    requestOpen_ = true;
    engine::Ref<GameResurrectMenu> self(this);
    AdFlows::ShowRewardedVideo(
        Placement,
        [self] {
            // Only a request that is still open can revive, so a repeated reward signal finds the
            // flag cleared and does nothing.
            if (self && self->requestOpen_) {
                self->requestOpen_ = false;
                self->Revive();
            }
        },
        [self] {
            // The notice is already up; a failed video is a loss, with no second attempt.
            if (self && self->requestOpen_) {
                // Cleared first because OnNo returns early while a request is open; in the other
                // order the loss would never be shown.
                self->requestOpen_ = false;
                self->OnNo();
            }
        },
        [self] {
            if (self) {
                // If the video closes with neither reward nor failure, this lets the waiting
                // countdown go on from the same second.
                self->requestOpen_ = false;
            }
        });
}

// Closes the offer and restores the player before time runs again, then gives the player back its
// active state. The trigger is released last, once the player is active.
void GameResurrectMenu::Revive() {
    if (auto* ui = BattleUiManager::Instance()) {
        ui->HideResurrectMenu();
    }
    gameObject().SetActive(false);
    auto* player = Player::Instance();
    if (player != nullptr) {
        player->Resurrect();
    }
    if (auto* flow = BattleFlow::Instance()) {
        flow->EndReviveOffer(true);
    }
    engine::Time::SetScale(BotManager::PlayTimeScale());
    if (player != nullptr) {
        player->SetActive(true);
    }
    ReleaseTrigger();
    // The used revive is added before the label is rewritten, because WriteRevivesLeft reads this
    // count.
    UserData::Resurrections().SetAndRaise(UserData::Resurrections().Value() + 1);
    WriteRevivesLeft();
    // The shared video flow has already reported the view and the completed video.
    Tolvane::Tracking::TrackingDataCollector::SetTrackingData("Respawn", Tolvane::Tracking::TrackingValue(1));
}

void GameResurrectMenu::OnNo() {
    // The first test refuses a decline while a video is pending; the second makes a repeated call
    // harmless, since the screen is switched off below and the loss must be reported once.
    if (requestOpen_ || !gameObject().ActiveSelf()) {
        return;
    }
    ReleaseTrigger();
    gameObject().SetActive(false);
    if (auto* ui = BattleUiManager::Instance()) {
        ui->ShowGameOverDialog(false);
    }
    Tolvane::Tracking::TrackingEventMapper::NotifyBattleLose();
    Tolvane::Tracking::TrackingEventMapper::NotifyBattleEnd();
    Tolvane::Tracking::TolProjectTrackingTemplates::TrackBattleEnd();
    if (auto* flow = BattleFlow::Instance()) {
        flow->EndReviveOffer(false);
    }
}

void GameResurrectMenu::WriteRevivesLeft() {
    if (!_localizedResurrect) {
        return;
    }
    int limit = 0;
    if (auto* remote = Tolvane::FirebaseRemoteConfigManager::Instance()) {
        limit = ConfigInt(remote->GameDataConfig(), "reviveLimitPerDay");
    }
    // With a daily limit of 3 and 1 revive used, the text shows 2.
    _localizedResurrect->DictValues()[0] = std::to_string(limit - UserData::Resurrections().Value());
    _localizedResurrect->UpdateUI();
}

} // namespace Grimhollow
