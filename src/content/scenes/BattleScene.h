#pragma once

namespace content {

/// Registers the first scene: the start-up object, then the managers in the order their first frames
/// must run (remote values, pools and screens before the battle flow, which runs before the day's
/// environment scene is loaded on top).
void RegisterBattleScene();

} // namespace content
