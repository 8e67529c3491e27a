// TEMPORARY: the battle-pass developer replaces this file with the quests.
#include "battlepass/QuestManager.h"

namespace Grimhollow {

void QuestManager::RegisterTrigger(const std::string& key, Trigger trigger) {
    triggers_[key].push_back(std::move(trigger));
}

void QuestManager::InvokeEventTrigger(const std::string& key, const QuestDataTransfer& data) {
    auto found = triggers_.find(key);
    if (found == triggers_.end()) {
        return;
    }
    for (auto& trigger : found->second) {
        trigger(data);
    }
}

} // namespace Grimhollow
