// TEMPORARY: the screens developer replaces this file with the kill feedback.
#include "ui/hud/KillFeedbackManager.h"

namespace Grimhollow {

void KillFeedbackManager::UpdateKill(int kill) {
    TotalKill.SetValue(TotalKill.Value() + kill);
}

void KillFeedbackManager::ShowFeedbackHeadshot(glm::vec3 position) {
    OnShowFeedbackHeadshot.OnNext(position);
}

void KillFeedbackManager::ShowFeedbackMultikill(glm::vec3 position) {
    OnShowFeedbackMultikill.OnNext(position);
}

} // namespace Grimhollow

namespace Grimhollow {

void KillFeedbackManager::ClearAndDispose() {}

} // namespace Grimhollow
