/*
 * Gathers the Rigidbodies of a hierarchy once, switches them between kinematic and dynamic, and
 * keeps constraints between them while they are dynamic. SetRagdollActive makes the switch itself;
 * OnFixedUpdate notices when other code has made it and brings the joints into line. Both end in
 * Join or Unjoin, which share the list of joint ids. The constraints are handed to PhysicsWorld,
 * so only their ids stay here. Join takes its rest pose from wherever the bodies and Transforms
 * stand when it runs.
 */
#include "engine/physics/Ragdoll.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <limits>

namespace engine {

namespace {

/// A joint frame at `pivot` whose X axis runs along the bone, as Bullet's joints twist about X.
btTransform JointFrame(glm::vec3 pivot, glm::vec3 along, glm::quat boneRotation) {
    // Normalizing a zero vector gives NaN, so a collider centred on its bone's origin falls back
    // to the bone's own X axis. The quaternion is the shortest turn from X to x and leaves the
    // roll about the bone open, which does no harm because both bodies receive the same frame.
    glm::vec3 x = glm::length(along) > 1e-4f ? glm::normalize(along) : boneRotation * glm::vec3(1, 0, 0);
    return btTransform(ToBt(glm::quat(glm::vec3(1, 0, 0), x)), ToBt(pivot));
}

Collider* ColliderOfBody(const Rigidbody& body) {
    return body.gameObject().GetComponent<Collider>();
}

} // namespace

const std::vector<Ref<Rigidbody>>& Ragdoll::Bodies() {
    // The flag, not the list, marks the search as done, so an empty hierarchy is not searched
    // again. Bodies added later are not picked up.
    if (!found_) {
        found_ = true;
        for (Rigidbody* body : gameObject().GetComponentsInChildren<Rigidbody>(true)) {
            bodies_.emplace_back(body);
        }
    }
    return bodies_;
}

void Ragdoll::SetRagdollActive(bool active) {
    if (active == active_) {
        return;
    }
    // Set before the bodies change, so that OnFixedUpdate finds flag and bodies in agreement and
    // does not join a second time.
    active_ = active;
    for (auto& body : Bodies()) {
        if (body) {
            body->SetKinematic(!active);
        }
    }
    if (active) {
        Join();
    } else {
        Unjoin();
    }
}

void Ragdoll::OnFixedUpdate() {
    // One dynamic body is enough to count as active. The list is still empty until Bodies has run,
    // so the first update may only fill it, and the comparison starts with the one after.
    bool anyDynamic = std::any_of(bodies_.begin(), bodies_.end(),
                                  [](const Ref<Rigidbody>& body) { return body && !body->IsKinematic(); });
    if (!found_) {
        Bodies();
    } else if (anyDynamic != active_) {
        active_ = anyDynamic;
        if (active_) {
            Join();
        } else {
            Unjoin();
        }
    }
}

void Ragdoll::OnDisabled() {
    Unjoin();
    // The bodies keep their kind. If they are still dynamic when the component runs again, the
    // cleared flag differs from them and OnFixedUpdate rebuilds the joints.
    active_ = false;
}

void Ragdoll::Join() {
    Unjoin();
    PhysicsWorld& world = PhysicsWorld::Get();
    for (auto& ref : Bodies()) {
        Rigidbody* child = ref.Get();
        Collider* childCollider = child != nullptr ? ColliderOfBody(*child) : nullptr;
        // The body on this object is the top of the chain and has nothing inside the rag doll to
        // hang from.
        if (childCollider == nullptr || childCollider->body_ == nullptr ||
            &child->gameObject() == &gameObject()) {
            continue;
        }
        Rigidbody* parent = nullptr;
        // Passes over bones without a Rigidbody and tests this object before stopping, so its own
        // body can be a parent but nothing above it can. A hand under a bare wrist bone is thus
        // jointed to the forearm.
        for (GameObject* up = child->gameObject().Parent(); up != nullptr && parent == nullptr;
             up = up->Parent()) {
            parent = up->GetComponent<Rigidbody>();
            if (up == &gameObject()) {
                break;
            }
        }
        Collider* parentCollider = parent != nullptr ? ColliderOfBody(*parent) : nullptr;
        if (parentCollider == nullptr || parentCollider->body_ == nullptr) {
            continue;
        }
        btRigidBody& a = *parentCollider->body_->body;
        btRigidBody& b = *childCollider->body_->body;
        glm::vec3 pivot = child->transform().Position();
        btTransform frame =
            JointFrame(pivot, ToGlm(b.getCenterOfMassPosition()) - pivot, child->transform().Rotation());
        // One world frame, expressed in the space of each body: the two halves coincide now, which
        // makes the present pose the joint's zero angle.
        btTransform inA = a.getWorldTransform().inverse() * frame;
        btTransform inB = b.getWorldTransform().inverse() * frame;
        std::unique_ptr<btTypedConstraint> joint;
        if (std::find(hingeBones.begin(), hingeBones.end(), child->gameObject().name) != hingeBones.end()) {
            // The hinge turns about the frame's Z axis; aim Z along the bone's local X.
            glm::quat rotation = child->transform().Rotation();
            glm::vec3 axis = rotation * glm::vec3(1, 0, 0);
            glm::vec3 bone = rotation * glm::vec3(0, 1, 0);
            // The columns are the frame's X, Y and Z. This order keeps the basis right-handed,
            // since bone x (axis x bone) = axis, and quat_cast needs a pure rotation.
            glm::mat3 basis(bone, glm::cross(axis, bone), axis);
            btTransform hingeFrame(ToBt(glm::quat_cast(basis)), ToBt(pivot));
            auto hinge =
                std::make_unique<btHingeConstraint>(a, b, a.getWorldTransform().inverse() * hingeFrame,
                                                    b.getWorldTransform().inverse() * hingeFrame);
            // Angles count from the pose at joining: with -5 and 120 the bone bends 120 degrees
            // one way and 5 the other.
            hinge->setLimit(glm::radians(hingeMin), glm::radians(hingeMax));
            joint = std::move(hinge);
        } else {
            auto cone = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
            cone->setLimit(glm::radians(swingLimit), glm::radians(swingLimit), glm::radians(twistLimit));
            joint = std::move(cone);
        }
        joints_.push_back(world.AddJoint(std::move(joint), *parentCollider, *childCollider));
    }
}

void Ragdoll::Unjoin() {
    for (int id : joints_) {
        PhysicsWorld::Get().RemoveJoint(id);
    }
    joints_.clear();
}

void Ragdoll::AddImpulseAt(glm::vec3 impulse, glm::vec3 point) {
    Rigidbody* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (auto& body : Bodies()) {
        // Impulses do nothing to a kinematic body, so one must not win the search; with no dynamic
        // body the call has no effect.
        if (body && !body->IsKinematic()) {
            float distance = glm::distance(body->Position(), point);
            if (distance < best) {
                best = distance;
                nearest = body.Get();
            }
        }
    }
    if (nearest != nullptr) {
        nearest->AddForceAtPosition(impulse, point, ForceMode::Impulse);
    }
}

} // namespace engine
