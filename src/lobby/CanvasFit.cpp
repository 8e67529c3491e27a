/*
 * Picks the canvas axis to match, redoing the work when the window size changes.
 */
#include "lobby/CanvasFit.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiSystem.h"

namespace Grimhollow {

void CanvasFit::Fit() {
    auto& ui = engine::UiSystem::Get();
    if (ui.WindowWidth() == width_ && ui.WindowHeight() == height_) {
        return;
    }
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    if (canvas == nullptr) {
        return;
    }
    // Stored only once a canvas is found, so a missing one is looked for again next time.
    width_ = ui.WindowWidth();
    height_ = ui.WindowHeight();
    // Compares the aspect ratios without dividing: 2560x1080 against a 1920x1080 reference gives
    // 2764800 >= 2073600, so height is matched.
    bool wide = float(width_) * canvas->referenceHeight >= float(height_) * canvas->referenceWidth;
    canvas->matchWidthOrHeight = wide ? 1.0f : 0.0f;
}

} // namespace Grimhollow
