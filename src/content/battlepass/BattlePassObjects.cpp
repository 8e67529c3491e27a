#include "content/battlepass/BattlePassObjects.h"

#include "battlepass/BattlePassManager.h"
#include "battlepass/QuestManager.h"
#include "engine/scene/GameObject.h"

namespace content {

void BuildBattlePassManagers(engine::Transform& root) {
    engine::GameObject::Create("BattlePassManager", root).AddComponent<Grimhollow::BattlePassManager>();
    // The running quests are made as children of this object.
    engine::GameObject::Create("QuestManager", root).AddComponent<Grimhollow::QuestManager>();
}

} // namespace content
