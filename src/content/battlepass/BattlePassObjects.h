#pragma once

namespace engine {
class Transform;
}

namespace content {

/// The battle pass's two managers, under the objects kept across scene loads: they run their start-up
/// from the first scene on and count the quests of every battle.
void BuildBattlePassManagers(engine::Transform& root);

} // namespace content
