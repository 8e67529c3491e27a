#pragma once

namespace engine {
class GameObject;
}

namespace content {

/// The battle's managers in the first scene, after the start-up object and the services, created in the
/// order their first frames must run: pools and screens, the wave loader and counters, the player, the
/// spawner, the battle flow, and last the scene manager, whose first frame loads the day's scene on top.
/// `interface` is the screens' root, whose HUD the player shows and hides.
void BuildBattleManagers(engine::GameObject& interface);

} // namespace content
