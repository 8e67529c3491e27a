#include "ui/KillFeedbackManager.h"

#include "battlepass/QuestManager.h"

void KillFeedbackManager::ShowFeedbackHeadshot(glm::vec3 position) {
    OnShowFeedbackHeadshot.Emit(position);
    if (auto* quests = QuestManager::Instance()) {
        quests->InvokeEventTrigger("HeatShootNZombie", QuestDataTransfer{});
    }
}
