#pragma once

namespace engine {
class GameObject;
}

namespace content::ui {

/// The goldrush overlay on its own canvas, beside the battle HUD of `interface` (whose health widgets
/// it hides during a goldrush). Its object stays active; the component switches the canvas.
engine::GameObject& BuildGoldrushHud(engine::GameObject& interface);

} // namespace content::ui
