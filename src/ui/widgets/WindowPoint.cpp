/*
 * Converts between window pixels and the anchored coordinates of the layout: one function reads a
 * rectangle's centre, the other solves for the position that reaches a given point.
 */
#include "ui/widgets/WindowPoint.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/RectTransform.h"

namespace Grimhollow {

glm::vec2 WindowCentre(const engine::Transform& transform) {
    auto* rect = transform.gameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return {0, 0};
    }
    engine::UiRect box = rect->WindowRect();
    return {box.CenterX(), box.CenterY()};
}

glm::vec2 AnchoredAt(const engine::RectTransform& rect, glm::vec2 window) {
    engine::GameObject* parent = rect.gameObject().Parent();
    auto* parentRect = parent != nullptr ? parent->GetComponent<engine::RectTransform>() : nullptr;
    // With no parent rectangle to measure against, the current position comes back, so assigning
    // the result moves nothing.
    if (parentRect == nullptr) {
        return rect.anchoredPosition;
    }
    auto placed = parentRect->ComputePlacement();
    glm::vec2 size = placed.localMax - placed.localMin;
    // The anchors' corners in the parent's local space. For a parent from 0 to 200 with anchors
    // 0.25 and 0.75 they are 50 and 150; pivot 0.5 picks 100, so a point at local 130 gives 30.
    glm::vec2 lo = placed.localMin + rect.anchorMin * size, hi = placed.localMin + rect.anchorMax * size;
    return placed.ToLocal(window) - (lo + (hi - lo) * rect.pivot);
}

} // namespace Grimhollow
