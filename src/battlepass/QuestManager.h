#pragma once
// TEMPORARY: the battle-pass developer replaces this file with the quests; only what the zombies call is
// declared.

#include "battlepass/QuestDataTransfer.h"
#include "framework/singletons/GlobalReference.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Grimhollow {

/// Counts the game's events towards the weekly quests.
class QuestManager : public Tolvane::GlobalReference<QuestManager> {
public:
    using Trigger = std::function<void(const QuestDataTransfer&)>;

    void RegisterTrigger(const std::string& key, Trigger trigger);
    /// Invokes the triggers registered under `key` in registration order; nothing for an unknown key.
    void InvokeEventTrigger(const std::string& key, const QuestDataTransfer& data);

private:
    std::map<std::string, std::vector<Trigger>, std::less<>> triggers_;
};

} // namespace Grimhollow
