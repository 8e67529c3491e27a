// TEMPORARY: the screens developer replaces this file with the kill feedback.
#include "ui/KillFeedbackManager.h"

void KillFeedbackManager::UpdateKill(int kill) {
    TotalKill.SetValue(TotalKill.Value() + kill);
}

void KillFeedbackManager::ShowFeedbackHeadshot(glm::vec3 position) {
    OnShowFeedbackHeadshot.Emit(position);
}
