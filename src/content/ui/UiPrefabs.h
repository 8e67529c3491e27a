#pragma once

namespace engine {
class GameObject;
}

namespace content::ui {

/// Registers the screens of the first battle under their resource paths ("Prefabs/UI/CanvasLoading",
/// "Prefabs/UI/CanvasBattleResult", "Prefabs/UI/CanvasSceneMask", "Prefabs/UI/CanvasHud").
void RegisterUiPrefabs();
/// The interface's services in the first scene: the screen manager, the animation service with its
/// backdrop, the interface sounds, the music, the particle registry and the battle HUD (active at
/// load, under the loading screen).
engine::GameObject& BuildInterface();

engine::GameObject& BuildLoading();
engine::GameObject& BuildBattleResult();
engine::GameObject& BuildSceneMask();
engine::GameObject& BuildHud();
/// The full-screen overlay of the player's buffs, off until a buff shows.
engine::GameObject& BuildBuffCanvas();

} // namespace content::ui
