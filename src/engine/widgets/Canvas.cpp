/*
 * Fits the canvas's reference layout to the window and registers the canvas with UiSystem while it
 * is enabled. RootPlacement derives both the scale and the size of the local area from
 * ScaleFactor.
 */
#include "engine/widgets/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/UiSystem.h"

#include <cmath>

namespace engine {

float Canvas::ScaleFactor() const {
    auto& ui = UiSystem::Get();
    float logWidth = std::log2(float(ui.WindowWidth()) / referenceWidth);
    float logHeight = std::log2(float(ui.WindowHeight()) / referenceHeight);
    // A 2560x720 window on a 1280x720 reference has logs 1 and 0; a match of 0.5 gives 2^0.5,
    // about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

RectTransform::Placement Canvas::RootPlacement() const {
    auto& ui = UiSystem::Get();
    float scale = ScaleFactor();
    RectTransform::Placement placed;
    placed.origin = {0, float(ui.WindowHeight())};
    // The negative y scale, with the origin at the window's height, makes local y rise while
    // window y falls.
    placed.scale = {scale, -scale};
    placed.localMin = {0, 0};
    placed.localMax = glm::vec2(float(ui.WindowWidth()), float(ui.WindowHeight())) / scale;
    return placed;
}

Canvas& Canvas::Create(std::string name, int sortOrder) {
    World::BuildScope scope;
    GameObject& object = GameObject::Create(std::move(name));
    object.AddComponent<RectTransform>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

void Canvas::OnEnabled() {
    UiSystem::Get().Register(*this);
}

void Canvas::OnDisabled() {
    UiSystem::Get().Unregister(*this);
}

} // namespace engine
