#pragma once

#include "data/tables/QuestConfig.h"
#include "engine/scene/Component.h"

#include <string>

namespace Grimhollow {

class QuestManager;
struct QuestDataTransfer;

/// One running quest: listens under its row's key and counts towards its goal.
class Quest : public engine::Component {
public:
    Tolvane::QuestConfigData questData;

    /// Stores the row and registers the count under the row's key.
    void Initialized(const Tolvane::QuestConfigData& data, QuestManager& questManager);
    /// Adds the quest of `key` to `owner`; nothing for a key that has no kind.
    static Quest* AddKind(const std::string& key, engine::GameObject& owner);

    /// Forgets what a process measured once (the time since the last login).
    static void ResetProcessState();

    int Value() const;
    void Value(int value);

protected:
    /// The event reached this quest while it is below its goal: the new value, or the old one to ignore it.
    virtual int Count(int value, int goal, const std::string& parameter, const QuestDataTransfer& data) = 0;

private:
    void InvokeTrigger(const QuestDataTransfer& data);
};

} // namespace Grimhollow
