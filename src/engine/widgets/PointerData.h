#pragma once

#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

namespace engine {

class GameObject;

/// What a pointer handler is told: positions in window pixels (origin top left, y down).
struct PointerData {
    int pointerId = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};         ///< since the previous event of this pointer
    glm::vec2 pressPosition{0}; ///< where it went down
    Ref<GameObject> pressed;    ///< the object that took the press, if any
    bool dragging = false;
};

} // namespace engine
