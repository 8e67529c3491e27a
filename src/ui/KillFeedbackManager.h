#pragma once

#include "engine/core/Signal.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/singletons/GlobalReference.h"

#include <glm/vec3.hpp>

/// Kill streaks and headshot feedback of the battle HUD.
class KillFeedbackManager : public Tolvane::GlobalReference<KillFeedbackManager> {
public:
    /// The battle's kill streak.
    engine::ReactiveProperty<int> TotalKill;
    /// The world position of the head that was shot.
    engine::Signal<glm::vec3> OnShowFeedbackHeadshot;

    /// Adds `kill` (0 allowed) to the streak.
    void UpdateKill(int kill);
    /// Raises OnShowFeedbackHeadshot.
    void ShowFeedbackHeadshot(glm::vec3 position);
};
