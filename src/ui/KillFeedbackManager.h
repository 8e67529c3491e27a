#pragma once

#include "engine/core/Signal.h"
#include "framework/singletons/GlobalReference.h"

#include <glm/vec3.hpp>

/// Kill streaks and headshot feedback of the battle HUD.
class KillFeedbackManager : public Tolvane::GlobalReference<KillFeedbackManager> {
public:
    /// The world position of the head that was shot.
    engine::Signal<glm::vec3> OnShowFeedbackHeadshot;

    /// Raises OnShowFeedbackHeadshot and the headshot quest event.
    void ShowFeedbackHeadshot(glm::vec3 position);
};
