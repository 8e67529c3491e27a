/*
 * Smooths the unscaled frame time and shows its inverse, rounded up, on a label.
 */
#include "framework/quality/FPSText.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/UiText.h"

#include <cmath>

namespace Tolvane {

void FPSText::OnStart() {
    gameObject().SetActive(true);
}

void FPSText::OnUpdate() {
    // Starting from 0, steady frames of 0.02 s give 0.002 first, so the label begins near 500 and
    // falls towards 50.
    deltaTime += (engine::Time::UnscaledDelta() - deltaTime) * 0.1f;
    if (!fpsText || deltaTime <= 0) {
        return;
    }
    int fps = static_cast<int>(std::ceil(1.0f / deltaTime));
    if (fps != shown_) { // the label is reshaped only when its number changes
        shown_ = fps;
        fpsText->SetText("fps:" + std::to_string(fps));
    }
}

} // namespace Tolvane
