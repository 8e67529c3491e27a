#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

/// Bullet skips pairs of two sleeping objects, but a static trigger must still see a static collider
/// that moved into it (a hit box on an animated bone with no body).
struct Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        bool trigger = a->hasContactResponse() != b->hasContactResponse();
        return a->checkCollideWith(b) && b->checkCollideWith(a) &&
               (trigger || a->isActive() || b->isActive());
    }
};

struct LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        auto* a = ColliderOf(static_cast<btCollisionObject*>(proxy0->m_clientObject));
        auto* b = ColliderOf(static_cast<btCollisionObject*>(proxy1->m_clientObject));
        return a != nullptr && b != nullptr && PhysicsWorld::Pairs(*a, *b);
    }
};

std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* parent = transform.Parent(); parent != nullptr; parent = parent->Parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders of objects torn down at exit still unregister safely.
    static PhysicsWorld* instance = new PhysicsWorld();
    return *instance;
}

PhysicsWorld::PhysicsWorld()
    : dispatcher_(std::make_unique<Dispatcher>(&config_)),
      world_(dispatcher_.get(), &broadphase_, &solver_, &config_), filter_(std::make_unique<LayerFilter>()) {
    world_.setGravity({0, -9.81f, 0});
    world_.setForceUpdateAllAabbs(false);
    world_.getPairCache()->setOverlapFilterCallback(filter_.get());
}

void PhysicsWorld::Hook() {
    // The handler dies with the World (World::Reset); its guard then marks it gone, so the next collider
    // hooks the physics step into the new one.
    struct Guard {
        explicit Guard(bool* flag) : hooked(flag) {}
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() { *hooked = false; }
        bool* hooked;
    };
    // Made in place: a temporary Guard copied in would clear the flag at once, and every collider added
    // afterwards would hook one more physics step into each fixed step.
    auto guard = std::make_shared<Guard>(&hooked_);
    hooked_ = true;
    World::Get().AddPhaseHandler(FramePhase::FixedStep,
                                 [guard] { PhysicsWorld::Get().Step(Time::FixedDelta()); });
}

bool PhysicsWorld::Pairs(const Collider& a, const Collider& b) {
    const PhysicsBody& pa = *a.body_;
    const PhysicsBody& pb = *b.body_;
    if ((Physics::CollisionMask(pa.layer) & LayerBit(pb.layer)) == 0) {
        return false;
    }
    // Two static or kinematic solids never push each other, so their pair would be pure cost: this is
    // what keeps hit boxes on animated bones cheap.
    if (a.isTrigger_ && b.isTrigger_) {
        return false;
    }
    return a.isTrigger_ || b.isTrigger_ || pa.dynamic || pb.dynamic;
}

bool PhysicsWorld::Sees(const Collider& collider, std::uint32_t layerMask, bool hitTriggers) {
    return collider.body_ != nullptr && collider.body_->inWorld &&
           (layerMask & LayerBit(collider.gameObject().layer)) != 0 && (hitTriggers || !collider.isTrigger_);
}

btTransform PhysicsWorld::PoseOf(const Collider& collider, glm::vec3* scaleOut) {
    // Straight from the world matrix: asking the Transform for its rotation would walk the hierarchy.
    const glm::mat4& m = collider.transform().LocalToWorld();
    glm::vec3 scale(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2])));
    glm::vec3 x = glm::vec3(m[0]) / scale.x, y = glm::vec3(m[1]) / scale.y, z = glm::vec3(m[2]) / scale.z;
    if (glm::dot(glm::cross(x, y), z) < 0) {
        x = -x; // a mirrored object: Bullet needs a proper rotation
    }
    if (scaleOut != nullptr) {
        *scaleOut = scale;
    }
    glm::vec3 center(m * glm::vec4(collider.center_, 1));
    return btTransform(btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z), ToBt(center));
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.body_ != nullptr) {
        return;
    }
    if (!hooked_) {
        Hook();
    }
    auto body = std::make_unique<PhysicsBody>();
    body->scale = collider.transform().LossyScale();
    collider.BuildShape(body->build, body->scale);
    btCollisionShape* shape = body->build.shape.get();
    if (shape == nullptr) {
        return; // a mesh collider waiting for its mesh
    }
    btVector3 min, max;
    shape->getAabb(btTransform::getIdentity(), min, max);
    btVector3 extent = max - min;
    body->sweepDistance = 0.5f * std::min({extent.x(), extent.y(), extent.z()});
    body->body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, shape));
    body->body->setUserPointer(&collider);
    body->lastPose = PoseOf(collider);
    body->body->setWorldTransform(body->lastPose);
    body->body->setInterpolationWorldTransform(body->lastPose);
    body->transformVersion = collider.transform().Version();
    body->layer = collider.gameObject().layer;
    collider.body_ = std::move(body);
    colliders_.push_back(&collider);
    Configure(collider);
}

void PhysicsWorld::Configure(Collider& collider) {
    PhysicsBody& body = *collider.body_;
    btRigidBody& rb = *body.body;
    if (body.inWorld) {
        world_.removeRigidBody(&rb);
    }
    Rigidbody* rigidbody = collider.AttachedRigidbody();
    bool concave = body.build.shape->isConcave();
    if (rigidbody != nullptr && !rigidbody->IsKinematic() && concave) {
        Log::Warning("physics: mesh collider on '{}' cannot be dynamic; it stays kinematic",
                     collider.gameObject().name);
    }
    body.dynamic = rigidbody != nullptr && !rigidbody->IsKinematic() && !concave;
    body.depth = Depth(collider.transform());
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (collider.isTrigger_) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    if (body.dynamic) {
        btVector3 inertia(0, 0, 0);
        body.build.shape->calculateLocalInertia(rigidbody->mass_, inertia);
        rb.setMassProps(rigidbody->mass_, inertia);
        rb.setDamping(rigidbody->drag_, rigidbody->angularDrag_);
        rb.setFlags(rigidbody->useGravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(rigidbody->useGravity_ ? world_.getGravity() : btVector3(0, 0, 0));
        // Continuous collision for bodies that could pass through half their thickness in a step.
        rb.setCcdMotionThreshold(body.sweepDistance);
        rb.setCcdSweptSphereRadius(0.8f * body.sweepDistance);
    } else {
        rb.setMassProps(0, btVector3(0, 0, 0));
        rb.setLinearVelocity({0, 0, 0});
        rb.setAngularVelocity({0, 0, 0});
        flags |= rigidbody != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT
                                      : btCollisionObject::CF_STATIC_OBJECT;
    }
    rb.setCollisionFlags(flags);
    rb.updateInertiaTensor();
    world_.addRigidBody(&rb);
    // Static and kinematic colliders sleep, so that Bullet spends nothing on them in a step (its bounds
    // and velocity upkeep for some 300 hit boxes cost more than the rest of the step): SyncToTransforms
    // moves them, and the dispatcher still pairs them with triggers and with what they walk into.
    if (body.dynamic) {
        rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
    } else {
        rb.forceActivationState(ISLAND_SLEEPING);
    }
    body.inWorld = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.body_ == nullptr) {
        return;
    }
    DropJointsOf(collider);
    world_.removeRigidBody(collider.body_->body.get());
    std::erase_if(previous_, [&](const Pair& pair) { return pair.a == &collider || pair.b == &collider; });
    std::erase_if(pairs_, [&](const Pair& pair) { return pair.a == &collider || pair.b == &collider; });
    std::erase(colliders_, &collider);
    std::erase(rebuilds_, &collider);
    collider.body_.reset();
}

void PhysicsWorld::Rebuild(Collider& collider) {
    if (collider.body_ != nullptr) {
        Remove(collider);
        Add(collider);
    } else if (collider.IsActiveAndEnabled()) {
        Add(collider);
    }
}

void PhysicsWorld::Reinsert(PhysicsBody& body) {
    // Bullet asks the pair filter only when a pair first appears; re-adding asks again.
    world_.removeRigidBody(body.body.get());
    world_.addRigidBody(body.body.get());
}

void PhysicsWorld::Step(float seconds) {
    if (seconds <= 0) {
        return;
    }
    if (pairsDirty_) {
        pairsDirty_ = false;
        for (Collider* collider : colliders_) {
            Reinsert(*collider->body_);
        }
    }
    SyncToTransforms(seconds);
    world_.stepSimulation(seconds, 0);
    WriteBackDynamic();
    CollectContacts();
    SweepFastMovers();
    Diff();
    Deliver();
}

void PhysicsWorld::SyncToTransforms(float seconds) {
    for (Collider* collider : colliders_) {
        PhysicsBody& body = *collider->body_;
        btRigidBody& rb = *body.body;
        body.movedFast = false;
        // A pooled object is woken, then placed: it starts there, and sweeps nothing on the way.
        bool placing = std::exchange(body.placing, false);
        if (int layer = collider->gameObject().layer; layer != body.layer) {
            body.layer = layer;
            Reinsert(body);
        }
        if (body.dynamic) {
            if (Rigidbody* rigidbody = collider->AttachedRigidbody()) {
                rigidbody->velocityBeforeStep_ = ToGlm(rb.getLinearVelocity());
            }
        }
        std::uint64_t version = collider->transform().Version();
        if (version == body.transformVersion) {
            if (!body.dynamic && !rb.getLinearVelocity().isZero()) {
                rb.setLinearVelocity({0, 0, 0}); // a kinematic body that stood still this step
            }
            continue;
        }
        body.transformVersion = version;
        glm::vec3 scale;
        btTransform pose = PoseOf(*collider, &scale);
        if (glm::any(glm::greaterThan(glm::abs(scale - body.scale), glm::vec3(1e-4f)))) {
            rebuilds_.push_back(collider);
            continue;
        }
        if (body.dynamic) {
            // The game placed a dynamic body (a pooled object parked or respawned): it jumps there.
            rb.setWorldTransform(pose);
            rb.setInterpolationWorldTransform(pose);
            rb.activate(true);
            continue;
        }
        body.lastPose = placing ? pose : rb.getWorldTransform();
        rb.setWorldTransform(pose);
        world_.updateSingleAabb(&rb);
        if (rb.isKinematicObject()) {
            // Linear only: a turning kinematic body imparts no spin.
            rb.setLinearVelocity((pose.getOrigin() - body.lastPose.getOrigin()) / seconds);
        }
        body.movedFast = (pose.getOrigin() - body.lastPose.getOrigin()).length() > body.sweepDistance;
    }
    for (std::size_t i = 0; i < rebuilds_.size(); ++i) {
        Rebuild(*rebuilds_[i]);
    }
    rebuilds_.clear();
}

void PhysicsWorld::WriteBackDynamic() {
    // Parents first: writing a parent moves its children, so each child must be written after it.
    awake_.clear();
    for (Collider* collider : colliders_) {
        if (collider->body_->dynamic && collider->body_->body->isActive()) {
            awake_.push_back(collider);
        }
    }
    std::stable_sort(awake_.begin(), awake_.end(),
                     [](const Collider* a, const Collider* b) { return a->body_->depth < b->body_->depth; });
    for (Collider* collider : awake_) {
        const btTransform& pose = collider->body_->body->getWorldTransform();
        Transform& transform = collider->transform();
        glm::quat rotation = ToGlm(pose.getRotation());
        glm::vec3 origin = ToGlm(pose.getOrigin()) - rotation * (collider->center_ * collider->body_->scale);
        transform.SetPositionAndRotation(origin, rotation);
    }
    for (Collider* collider : awake_) {
        collider->body_->transformVersion = collider->transform().Version();
    }
}

int PhysicsWorld::AddJoint(std::unique_ptr<btTypedConstraint> joint, Collider& a, Collider& b) {
    // Bodies joined to each other never collide: neighbouring bones overlap at the joint.
    world_.addConstraint(joint.get(), true);
    joints_.push_back({++lastJointId_, std::move(joint), &a, &b});
    return lastJointId_;
}

void PhysicsWorld::RemoveJoint(int id) {
    std::erase_if(joints_, [&](Joint& joint) {
        if (joint.id != id) {
            return false;
        }
        world_.removeConstraint(joint.constraint.get());
        return true;
    });
}

bool PhysicsWorld::HasJoint(int id) const {
    return std::any_of(joints_.begin(), joints_.end(), [&](const Joint& joint) { return joint.id == id; });
}

void PhysicsWorld::DropJointsOf(const Collider& collider) {
    std::erase_if(joints_, [&](Joint& joint) {
        if (joint.a != &collider && joint.b != &collider) {
            return false;
        }
        world_.removeConstraint(joint.constraint.get());
        return true;
    });
}

} // namespace engine
