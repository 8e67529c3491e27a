/*
 * Keeps a body's settings in plain fields and passes them to the Bullet body of the collider on
 * the same object, which is looked up again on each call. Setters store first and then Refresh,
 * which has PhysicsWorld configure the body; without a body in the world the value simply waits in
 * its field. Calls that change motion go through DynamicBody and do nothing when the body is
 * kinematic or absent. Velocity and position reads accept a kinematic body too, and fall back to
 * zero or the Transform when there is none.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

Collider* Rigidbody::Body() const {
    Collider* collider = gameObject().GetComponent<Collider>();
    return collider != nullptr && collider->body_ != nullptr ? collider : nullptr;
}

PhysicsBody* Rigidbody::DynamicBody() const {
    Collider* collider = Body();
    return collider != nullptr && collider->body_->dynamic ? collider->body_.get() : nullptr;
}

namespace {
// Passes null through, so callers can look up and test in one condition.
btRigidBody* BulletOf(PhysicsBody* body) {
    return body != nullptr ? body->body.get() : nullptr;
}
} // namespace

void Rigidbody::Refresh() {
    if (Collider* collider = Body()) {
        PhysicsWorld::Get().Configure(*collider);
    }
}

void Rigidbody::OnEnabled() {
    // The flag must change before Refresh, because Configure reads the body kind afresh.
    attached_ = true;
    Refresh();
}

void Rigidbody::OnDisabled() {
    attached_ = false;
    Refresh();
}

void Rigidbody::OnDestroyed() {
    attached_ = false;
    Refresh();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic != kinematic_) {
        kinematic_ = kinematic;
        Refresh();
    }
}

void Rigidbody::SetMass(float kilograms) {
    // Bullet takes a mass of zero to mean a body that cannot move, so the least is one gram.
    mass_ = std::max(kilograms, 0.001f);
    Refresh();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::clamp(drag, 0.0f, 1.0f);
    Refresh();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::clamp(drag, 0.0f, 1.0f);
    Refresh();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    Refresh();
}

glm::vec3 Rigidbody::Velocity() const {
    Collider* collider = Body();
    return collider != nullptr ? ToGlm(collider->body_->body->getLinearVelocity()) : glm::vec3(0);
}

glm::vec3 Rigidbody::AngularVelocity() const {
    Collider* collider = Body();
    return collider != nullptr ? ToGlm(collider->body_->body->getAngularVelocity()) : glm::vec3(0);
}

glm::vec3 Rigidbody::Position() const {
    Collider* collider = Body();
    // Bullet's position is the collider's centre, which differs from the Transform's position when
    // the collider is offset.
    return collider != nullptr ? ToGlm(collider->body_->body->getCenterOfMassPosition())
                               : transform().Position();
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    if (btRigidBody* body = BulletOf(DynamicBody())) {
        body->setLinearVelocity(ToBt(velocity));
        // Bullet does not move a sleeping body, so a new velocity would have no effect without
        // waking it.
        body->activate(true);
    }
}

void Rigidbody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
    if (btRigidBody* body = BulletOf(DynamicBody())) {
        body->setAngularVelocity(ToBt(radiansPerSecond));
        body->activate(true);
    }
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    // Acting at the centre makes the arm zero, so the push adds no spin.
    AddForceAtPosition(force, Position(), mode);
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
    btRigidBody* body = BulletOf(DynamicBody());
    if (body == nullptr) {
        return;
    }
    btVector3 arm = ToBt(position) - body->getCenterOfMassPosition();
    // Bullet takes only forces and impulses and divides both by the mass. The modes that ignore
    // mass are multiplied by it beforehand: a VelocityChange of 3 m/s on 2 kg becomes 6
    // newton-seconds and comes out as 3 m/s again.
    btVector3 f =
        ToBt(mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange ? force * mass_ : force);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body->applyForce(f, arm); // cleared after the next step
    } else {
        body->applyImpulse(f, arm);
    }
    body->activate(true);
}

void Rigidbody::AddExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    glm::vec3 center = Position();
    float distance = glm::distance(center, position);
    // A radius of 0 means no limit here and no division below. Otherwise distance is at most
    // radius, which keeps falloff between 0 and 1.
    if (radius > 0 && distance > radius) {
        return;
    }
    // Only the direction uses the lowered point; the fall-off keeps the true distance. A body 2 m
    // to the side with a modifier of 2 is pushed up at 45 degrees, and with force 100 and radius 5
    // the strength is 100 * (1 - 2 / 5) = 60.
    glm::vec3 away = center - (position - glm::vec3(0, upwardsModifier, 0));
    // A body right at the lowered point has no direction away from it and goes straight up.
    glm::vec3 direction = glm::length(away) > 1e-5f ? glm::normalize(away) : glm::vec3(0, 1, 0);
    float falloff = radius > 0 ? 1 - distance / radius : 1;
    AddForce(direction * force * falloff, mode);
}

void Rigidbody::MovePosition(glm::vec3 position) {
    // Only the Transform is written; the Bullet body follows when the world next syncs to
    // Transforms.
    transform().SetPosition(position);
}

void Rigidbody::MoveRotation(glm::quat rotation) {
    transform().SetRotation(rotation);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* body = BulletOf(DynamicBody());
    return body != nullptr && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (btRigidBody* body = BulletOf(DynamicBody())) {
        // Cleared first, so that a later wake-up does not resume the old motion.
        body->setLinearVelocity({0, 0, 0});
        body->setAngularVelocity({0, 0, 0});
        body->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = BulletOf(DynamicBody())) {
        body->activate(true);
    }
}

} // namespace engine
