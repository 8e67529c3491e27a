#pragma once

#include "engine/core/Ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Rigidbody;
} // namespace engine

namespace Grimhollow {

enum class FallingState { Original = 0, Falling = 1, Slept = 2 };

/// One loose piece of a breakable building and where it stood.
struct BreakablePieces {
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::Rigidbody> rigidbody;
    glm::vec3 originalPosition{0};
    glm::quat originalRotation{1, 0, 0, 0};
    float startFallingTime = 0;
    FallingState fallingState = FallingState::Original;
};

} // namespace Grimhollow
