#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Routine.h"
#include "framework/common/GameDefine.h"
#include "framework/singletons/GlobalReference.h"

#include <array>
#include <glm/vec3.hpp>

namespace Grimhollow {

/// One grade row of the kill streaks: totals up to `MaxKill` earn its grade.
struct FeedbackData {
    Tolvane::GameDefine::EKillFeedback FeedbackType = Tolvane::GameDefine::EKillFeedback::None;
    float TimeBetweenKill = 2; ///< seconds of game time; row 0's closes a streak
    int MaxKill = 0;
};

/// The model of kill feedback: the running streak total and its grade, the headshot and multi-kill
/// popups to show, and the close of a streak after a quiet spell. The HUD's streak view draws it.
class KillFeedbackManager : public Tolvane::GlobalReference<KillFeedbackManager> {
public:
    using Grade = Tolvane::GameDefine::EKillFeedback;

    /// Rows by position: a streak of at most rows[0].MaxKill kills is a plain streak, then spree,
    /// unstoppable, dominating; above rows[3].MaxKill godlike.
    std::array<FeedbackData, 4> _listFeedbackDatas{{{Grade::KillStreak, 2.5f, 3},
                                                    {Grade::KillingSpree, 0, 6},
                                                    {Grade::Unstoppable, 0, 10},
                                                    {Grade::Dominating, 0, 15}}};

    engine::ReactiveProperty<int> TotalKill{0};
    engine::ReactiveProperty<Grade> Feedback{Grade::None};
    engine::Subject<glm::vec3> OnShowFeedbackHeadshot;
    engine::Subject<glm::vec3> OnShowFeedbackMultikill;
    engine::Subject<Grade> OnShowKillStreakResult;
    engine::Subject<engine::Unit> OnEndKillStreakResult;
    /// The streak was cleared by a screen (the result's plain Next, the pause's retry and exit).
    engine::Subject<engine::Unit> OnResetKillFeedback;

    /// Adds `kill` (0 allowed) to the streak and grades the new total.
    void UpdateKill(int kill);
    /// A head was hit at `position` (world).
    void ShowFeedbackHeadshot(glm::vec3 position);
    /// An explosion at `position` killed more than one zombie.
    void ShowFeedbackMultikill(glm::vec3 position);
    /// Ends the streak tracking of the battle.
    void ClearAndDispose();
    Grade GetKillFeedbackResultFromTotalKill(int totalKill) const;
    /// Sets the total to 0 and tells the view, as the screens that move on from a battle do.
    void ResetStreak();

protected:
    void OnStart() override;
    void OnDestroyed() override;

private:
    void StartTracking();
    engine::Routine QuietTimer();
    void CloseStreak();

    engine::Disposable battleStart_, battleEnd_, trackKill_;
    engine::RoutineHandle quiet_;
    bool tracking_ = false;
    bool armed_ = false;
    bool firstPeriod_ = false;
    double quietUntil_ = 0;
};

} // namespace Grimhollow
