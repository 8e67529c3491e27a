#pragma once

namespace engine {
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

namespace Grimhollow {
class BattleUiManager;
}

namespace content::ui {

/// Registers the revive offer and the pause dialog under their resource paths
/// ("Prefabs/UI/CanvasResurrection", "Prefabs/UI/CanvasGamePaused",
/// "Prefabs/UI/CanvasSettings").
void RegisterFeedbackPrefabs();
engine::GameObject& BuildResurrect();
engine::GameObject& BuildGamePaused();
engine::GameObject& BuildSettings();
/// The scene's kill-feedback model, the first-battle tutorial overlay and the no-internet notice,
/// under the interface root, handed to the screen manager.
void AddFeedbackScreens(Grimhollow::BattleUiManager& ui, engine::Transform& root);
/// The HUD's kill-streak count, its title and the two popup pools; answers the count and title's box.
engine::RectTransform& AddKillStreak(engine::Transform& hudRoot);

} // namespace content::ui
