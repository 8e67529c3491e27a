#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "framework/singletons/GlobalReference.h"

#include <glm/vec3.hpp>

namespace Grimhollow {

/// Kill streaks and headshot feedback of the battle HUD. Only what the weapons and the result screen call
/// is declared so far.
class KillFeedbackManager : public Tolvane::GlobalReference<KillFeedbackManager> {
public:
    engine::ReactiveProperty<int> TotalKill;
    engine::Subject<glm::vec3> OnShowFeedbackHeadshot;
    /// One blast killed several zombies at this point (world).
    engine::Subject<glm::vec3> OnShowFeedbackMultikill;
    /// The streak was cleared by a screen (the result's plain Next).
    engine::Subject<engine::Unit> OnResetKillFeedback;

    /// Adds `kill` to the streak.
    void UpdateKill(int kill);
    /// A head was hit at `position` (world).
    void ShowFeedbackHeadshot(glm::vec3 position);
    void ShowFeedbackMultikill(glm::vec3 position);
    /// Drops the pending kill tracking (a retry).
    void ClearAndDispose();
};

} // namespace Grimhollow
