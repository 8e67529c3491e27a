/*
 * Counts kills into streaks, grades them and announces the result once no kill has come for a
 * while. UpdateKill changes TotalKill; between battle start and battle end a subscription to it
 * pushes back a deadline, and the QuietTimer routine closes the streak when that deadline passes.
 * Headshots and multikills bypass the streak and are passed straight to their subjects.
 */
#include "ui/hud/KillFeedbackManager.h"

#include "battle/flow/BattleFlow.h"
#include "battlepass/QuestDataTransfer.h"
#include "battlepass/QuestManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Grimhollow {

namespace {

constexpr float TitleSeconds = 2; ///< game time a closed streak's title stays up

bool BattleRuns() {
    auto* flow = BattleFlow::Instance();
    return flow != nullptr && flow->isInBattle;
}

engine::Routine Delayed(float seconds, engine::Subject<engine::Unit>& subject) {
    co_await engine::Seconds{seconds};
    subject.OnNext(engine::Unit{});
}

} // namespace

void KillFeedbackManager::OnStart() {
    if (auto* flow = BattleFlow::Instance()) {
        battleStart_ = flow->OnBattleStart.Subscribe([this](const engine::Unit&) {
            engine::Log::Info("KillFeedbackManager.Handle_OnBattleStart()");
            StartTracking();
        });
        battleEnd_ = flow->OnBattleEnd.Subscribe([this](const engine::Unit&) {
            engine::Log::Info("KillFeedbackManager.Handle_OnBattleEnd()");
            ClearAndDispose();
        });
    }
}

void KillFeedbackManager::OnDestroyed() {
    battleStart_.Dispose();
    battleEnd_.Dispose();
    ClearAndDispose();
    GlobalReference::OnDestroyed();
}

void KillFeedbackManager::UpdateKill(int kill) {
    // The total is set first because the grade is computed from it, and setting it also moves the
    // quiet deadline while tracking is on.
    TotalKill.SetValue(TotalKill.Value() + kill);
    Feedback.SetValue(GetKillFeedbackResultFromTotalKill(TotalKill.Value()));
}

void KillFeedbackManager::ShowFeedbackHeadshot(glm::vec3 position) {
    OnShowFeedbackHeadshot.OnNext(position);
    if (auto* quests = QuestManager::Instance()) {
        quests->InvokeEventTrigger("HeatShootNZombie", QuestDataTransfer{});
    }
}

void KillFeedbackManager::ShowFeedbackMultikill(glm::vec3 position) {
    OnShowFeedbackMultikill.OnNext(position);
}

// Clears the count without publishing a streak result; listeners get the reset signal instead.
void KillFeedbackManager::ResetStreak() {
    TotalKill.SetValue(0);
    OnResetKillFeedback.OnNext(engine::Unit{});
}

// Takes the first row whose MaxKill is not exceeded, so rows must ascend, and there may be at most
// four to match the grades. If the first two limits were 3 and 6, a total of 4 would give
// KillingSpree; a total above the last limit gives Godlike.
KillFeedbackManager::Grade KillFeedbackManager::GetKillFeedbackResultFromTotalKill(int totalKill) const {
    if (totalKill == 0) {
        return Grade::None;
    }
    constexpr Grade grades[] = {Grade::KillStreak, Grade::KillingSpree, Grade::Unstoppable,
                                Grade::Dominating};
    for (std::size_t row = 0; row < _listFeedbackDatas.size(); ++row) {
        if (totalKill <= _listFeedbackDatas[row].MaxKill) {
            return grades[row];
        }
    }
    return Grade::Godlike;
}

void KillFeedbackManager::ClearAndDispose() {
    engine::Log::Info("KillFeedbackManager.ClearAndDispose()");
    trackKill_.Dispose();
    Stop(quiet_);
    tracking_ = false;
}

void KillFeedbackManager::StartTracking() {
    // Ends the previous tracking first, so a repeated battle start does not leave two
    // subscriptions and two timers.
    ClearAndDispose();
    tracking_ = true;
    firstPeriod_ = true;
    // A property delivers its value on subscription, which starts the first quiet period.
    trackKill_ = TotalKill.Subscribe([this](int) {
        // A change moves the one deadline instead of starting another timer: with a 3 second wait,
        // kills at 10 and 12 close the streak at 15. The list needs at least one row.
        quietUntil_ = engine::Time::Now() + _listFeedbackDatas[0].TimeBetweenKill;
        armed_ = true;
    });
    quiet_ = Run(QuietTimer());
}

engine::Routine KillFeedbackManager::QuietTimer() {
    for (;;) {
        // Game time: a pause holds the streak open, slow motion stretches it.
        co_await engine::Until{[this] { return armed_ && engine::Time::Now() >= quietUntil_; }};
        // Disarmed before anything else, or the deadline already passed would satisfy the wait
        // again at once.
        armed_ = false;
        // The first expiry after tracking starts is used up without publishing a result.
        if (firstPeriod_) {
            firstPeriod_ = false;
        } else if (BattleRuns()) {
            CloseStreak();
        }
    }
}

void KillFeedbackManager::CloseStreak() {
    // Published before the reset below, which would otherwise replace the grade with None.
    OnShowKillStreakResult.OnNext(Feedback.Value());
    Run(Delayed(TitleSeconds, OnEndKillStreakResult));
    TotalKill.SetValue(0);
    Feedback.SetValue(Grade::None);
}

} // namespace Grimhollow
