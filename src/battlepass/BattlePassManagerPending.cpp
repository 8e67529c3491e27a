// Stands in for the battle pass and quests until they land: no tokens, no quest counts.
#include "battlepass/BattlePassManager.h"

namespace Grimhollow {

void QuestManager::InvokeEventTrigger(const std::string&, const QuestDataTransfer&) {}
void BattlePassManager::PrepareTokenQuantity(int) {}

} // namespace Grimhollow
