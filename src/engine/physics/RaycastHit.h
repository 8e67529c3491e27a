#pragma once

#include "engine/physics/Collider.h"

#include <glm/vec3.hpp>

namespace engine {

class GameObject;
class Transform;

/// One hit of a ray, a line or a sphere cast.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;     ///< metres along the cast from its origin
    int triangleIndex = -1; ///< for a MeshCollider, else -1

    /// The hit collider's own object and Transform (not its body's or its root's).
    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
};

} // namespace engine
