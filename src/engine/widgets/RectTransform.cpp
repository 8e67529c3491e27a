/*
 * Turns anchors, pivots and scales into rectangles in the window. Place derives a child's
 * placement from its parent's, and ComputePlacement repeats that up the parents until it meets a
 * canvas or a parent without a RectTransform. Size and WindowRect walk this chain on each call, so
 * they reflect field changes at once but cost more the deeper the widget sits. CurrentRoles is
 * separate: it caches which components of the object matter to the canvas walk.
 */
#include "engine/widgets/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Selectable.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

UiRect UiRect::Intersect(const UiRect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    // Rectangles that don't overlap give a size of 0, not a negative one: 0 to 10 against 20 to 30
    // gives x 20, width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

UiRect RectTransform::Placement::Window() const {
    glm::vec2 a = ToWindow(localMin), b = ToWindow(localMax);
    // A negative scale swaps the corners, as the usual y scale does, so they are sorted to keep
    // width and height positive.
    glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 RectTransform::Placement::ToLocal(glm::vec2 window) const {
    // A scale of 0 has no inverse; dividing by 1 instead keeps the result finite.
    glm::vec2 safe = glm::vec2(scale.x == 0 ? 1 : scale.x, scale.y == 0 ? 1 : scale.y);
    return (window - origin) / safe;
}

RectTransform::Placement RectTransform::Place(const Placement& parent) const {
    glm::vec2 parentSize = parent.localMax - parent.localMin;
    glm::vec2 lo = parent.localMin + anchorMin * parentSize;
    glm::vec2 hi = parent.localMin + anchorMax * parentSize;
    // A parent spanning -200 to 200 with anchors 0 and 1, a delta of -40 and a centred pivot gives
    // size 360, the pivot at 0 and local edges -180 and 180.
    glm::vec2 size = hi - lo + sizeDelta;
    glm::vec2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition;
    glm::vec3 scale = transform().LocalScale();
    Placement placed;
    // The pivot is mapped with the parent's scale alone; this object's own scale enters below, so
    // it scales about the pivot without moving it.
    placed.origin = parent.ToWindow(pivotAt);
    placed.scale = parent.scale * glm::vec2(scale.x, scale.y);
    placed.localMin = -size * pivot;
    placed.localMax = size * (glm::vec2(1) - pivot);
    return placed;
}

RectTransform& RectTransform::Create(std::string name, Transform& parent) {
    return GameObject::Create(std::move(name), parent).AddComponent<RectTransform>();
}

Canvas* RectTransform::FindCanvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

RectTransform::Placement RectTransform::ComputePlacement() const {
    // Tested before the parent, so a canvas ends the climb even when it sits inside another
    // rectangle.
    if (auto* canvas = gameObject().GetComponent<Canvas>()) {
        return canvas->RootPlacement();
    }
    GameObject* parent = gameObject().Parent();
    RectTransform* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    if (parentRect == nullptr) {
        // The default placement has no extent, so Size is 0 here whatever the size delta says.
        return {};
    }
    return Place(parentRect->ComputePlacement());
}

glm::vec2 RectTransform::Size() const {
    Placement placed = ComputePlacement();
    return placed.localMax - placed.localMin;
}

const RectTransform::Roles& RectTransform::CurrentRoles() const {
    const auto& components = gameObject().Components();
    // A Ref to a destroyed component tests false, so a loss shows as fewer alive than `found`.
    int alive = int(bool(roles_.layout)) + int(bool(roles_.group)) + int(bool(roles_.mask));
    for (int i = 0; i < roles_.graphicCount; ++i) {
        alive += int(bool(roles_.graphics[i]));
    }
    // Both tests are needed: swapping one component for another keeps the count, while adding one
    // kills no reference. The initial count matches no real one, which forces the first scan.
    if (roles_.components == components.size() && alive == roles_.found) {
        return roles_;
    }
    roles_ = Roles{};
    roles_.components = components.size();
    for (const auto& component : components) {
        Component* c = component.get();
        // The first layout, group and mask win, and graphics beyond MaxGraphics are left out.
        if (auto* graphic = dynamic_cast<Graphic*>(c);
            graphic != nullptr && roles_.graphicCount < Roles::MaxGraphics) {
            roles_.graphics[roles_.graphicCount++] = Ref<Graphic>(graphic);
        } else if (auto* layout = dynamic_cast<LayoutGroup*>(c); layout != nullptr && !roles_.layout) {
            roles_.layout = Ref<LayoutGroup>(layout);
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c); group != nullptr && !roles_.group) {
            roles_.group = Ref<CanvasGroup>(group);
        } else if (auto* mask = dynamic_cast<Mask*>(c); mask != nullptr && !roles_.mask) {
            roles_.mask = Ref<Mask>(mask);
        }
        // This flag has no Ref and is not part of `found`, so losing just a Selectable is noticed
        // through the component count.
        roles_.selectable = roles_.selectable || dynamic_cast<Selectable*>(c) != nullptr;
    }
    roles_.found =
        int(bool(roles_.layout)) + int(bool(roles_.group)) + int(bool(roles_.mask)) + roles_.graphicCount;
    return roles_;
}

UiRect RectTransform::WindowRect() const {
    return ComputePlacement().Window();
}

} // namespace engine
