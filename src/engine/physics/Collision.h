#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

#include <glm/vec3.hpp>

namespace engine {

class GameObject;
class Transform;

/// What OnCollisionEnter receives: the other collider and the first contact, seen from the receiver.
struct Collision {
    Ref<Collider> collider;        ///< the other one
    glm::vec3 point{0};            ///< world position of the contact
    glm::vec3 normal{0};           ///< unit, pointing from the other collider towards the receiver
    glm::vec3 relativeVelocity{0}; ///< the receiver's velocity minus the other's, before the contact

    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
};

} // namespace engine
