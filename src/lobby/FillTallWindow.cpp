/*
 * Recomputes the widget's scale from the canvas on each update and, with spanWidth, corrects its
 * width to suit.
 */
#include "lobby/FillTallWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiSystem.h"

#include <algorithm>

namespace Grimhollow {

float FillTallWindow::Scale() const {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    auto* canvas = rect != nullptr ? rect->FindCanvas() : nullptr;
    if (canvas == nullptr || canvas->ScaleFactor() <= 0 || canvas->referenceHeight <= 0) {
        return 1;
    }
    // Window height in canvas units: 1600x1200 with a 1920x1080 reference matched by width has a
    // factor of 0.833, so 1440 units and a ratio of 1.33, cut to 1.25 by the default maxScale.
    float height = float(engine::UiSystem::Get().WindowHeight()) / canvas->ScaleFactor();
    // The inner max keeps the upper bound from falling below 1, which std::clamp requires.
    return std::clamp(height / canvas->referenceHeight, 1.0f, std::max(1.0f, maxScale));
}

void FillTallWindow::Fit() {
    float scale = Scale();
    if (transform().LocalScale().x != scale) {
        transform().SetLocalScale({scale, scale, 1});
    }
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    auto* parent = gameObject().Parent() != nullptr
                       ? gameObject().Parent()->GetComponent<engine::RectTransform>()
                       : nullptr;
    if (spanWidth && rect != nullptr && parent != nullptr) {
        float width = parent->Size().x * (rect->anchorMax.x - rect->anchorMin.x);
        // With a span of 1920 and a scale of 1.25 this is 1536 - 1920 = -384; the 1536 left then
        // scales back to 1920.
        rect->sizeDelta.x = width / scale - width;
    }
}

} // namespace Grimhollow
