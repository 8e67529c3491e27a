/*
 * Ties a collider to the physics world: enabling adds it, disabling or destroying removes it.
 * SetTrigger and SetCenter store their value first and touch the body only if one exists.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Incremented before use, so the first collider gets 1.
std::uint64_t lastColliderId = 0;
} // namespace

Collider::Collider() : id_(++lastColliderId) {}

Collider::~Collider() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnEnabled() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisabled() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger != isTrigger_) {
        isTrigger_ = trigger;
        if (body_ != nullptr) {
            PhysicsWorld::Get().Configure(*this);
        }
    }
}

void Collider::SetCenter(glm::vec3 center) {
    center_ = center;
    if (body_ != nullptr) {
        body_->transformVersion = 0; // placed again at the next step
    }
}

void Collider::ShapeChanged() {
    PhysicsWorld::Get().Rebuild(*this);
}

// Also null while a Rigidbody is present but not attached.
Rigidbody* Collider::AttachedRigidbody() const {
    Rigidbody* rigidbody = gameObject().GetComponent<Rigidbody>();
    return rigidbody != nullptr && rigidbody->attached_ ? rigidbody : nullptr;
}

} // namespace engine
