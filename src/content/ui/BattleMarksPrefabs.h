#pragma once

namespace engine {
class Transform;
} // namespace engine

namespace Grimhollow {
class Radar;
} // namespace Grimhollow

namespace content::ui {

/// The canvas of zombie health bars and damage numbers ("Prefabs/UI/CanvasHpBars") and one bar
/// ("Prefabs/UI/HPBar"), registered under their resource paths.
void RegisterBattleMarksPrefabs();
/// The pools of world texts (a boss's damage) under the interface root.
void AddFloatingTexts(engine::Transform& root);
/// The radar's arrows on the HUD: a rectangle spanning the screen and the arrow sets.
Grimhollow::Radar& AddRadar(engine::Transform& hudRoot);

} // namespace content::ui
