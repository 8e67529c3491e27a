#pragma once

#include <glm/vec2.hpp>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace Grimhollow {

/// The centre of `transform`'s rectangle in window pixels (top left origin); the origin when it has none.
glm::vec2 WindowCentre(const engine::Transform& transform);
/// The anchored position that puts `rect`'s pivot on the window point `window`, whatever its anchors, its
/// parent's shape and the canvas's scale: for placing a widget on a point seen on the screen.
glm::vec2 AnchoredAt(const engine::RectTransform& rect, glm::vec2 window);

} // namespace Grimhollow
