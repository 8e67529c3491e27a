#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

namespace {

/// Contact points closer than this (metres) count as touching a trigger.
constexpr float TriggerTolerance = 0.005f;
/// Solids touch once Bullet's solver takes up the contact, which it does from this gap on: it slows
/// the body before the surfaces meet, so a later moment would see the impact speed already gone.
constexpr float SolidTolerance = 0.02f;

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

PhysicsWorld::PhysicsWorld() : filter_(std::make_unique<LayerFilter>()) {
    world_.setGravity({0, -9.81f, 0});
    world_.getPairCache()->setOverlapFilterCallback(filter_.get());
    World::Get().AddPhaseHandler(FramePhase::FixedStep, [] { PhysicsWorld::Get().Step(Time::FixedDelta()); });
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

btTransform PhysicsWorld::PoseOf(const Collider& collider) {
    const Transform& transform = collider.transform();
    glm::quat rotation = transform.Rotation();
    glm::vec3 center = transform.Position() + rotation * (collider.center_ * transform.LossyScale());
    return btTransform(ToBt(rotation), ToBt(center));
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.body_ != nullptr) {
        return;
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
        rb.forceActivationState(ACTIVE_TAG);
        rb.activate(true);
    } else {
        rb.setMassProps(0, btVector3(0, 0, 0));
        rb.setLinearVelocity({0, 0, 0});
        rb.setAngularVelocity({0, 0, 0});
        flags |= rigidbody != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT
                                      : btCollisionObject::CF_STATIC_OBJECT;
        rb.forceActivationState(rigidbody != nullptr ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    }
    rb.setCollisionFlags(flags);
    rb.updateInertiaTensor();
    world_.addRigidBody(&rb);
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
    SyncToTransforms();
    world_.stepSimulation(seconds, 0);
    WriteBackDynamic();
    CollectContacts();
    SweepFastMovers();
    Diff();
    Deliver();
}

void PhysicsWorld::SyncToTransforms() {
    for (Collider* collider : colliders_) {
        PhysicsBody& body = *collider->body_;
        btRigidBody& rb = *body.body;
        body.movedFast = false;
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
            continue;
        }
        body.transformVersion = version;
        if (collider->transform().LossyScale() != body.scale) {
            rebuilds_.push_back(collider);
            continue;
        }
        btTransform pose = PoseOf(*collider);
        if (body.dynamic) {
            // The game placed a dynamic body (a pooled object parked or respawned): it jumps there.
            rb.setWorldTransform(pose);
            rb.setInterpolationWorldTransform(pose);
            rb.activate(true);
            continue;
        }
        body.lastPose = rb.getWorldTransform();
        rb.setWorldTransform(pose);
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

void PhysicsWorld::AddPair(Collider& a, Collider& b, const btVector3& point, const btVector3& normalOnB) {
    bool trigger = a.isTrigger_ || b.isTrigger_;
    if (a.id_ < b.id_) {
        pairs_.push_back({a.id_, b.id_, &a, &b, point, normalOnB, trigger});
    } else {
        pairs_.push_back({b.id_, a.id_, &b, &a, point, -normalOnB, trigger});
    }
}

void PhysicsWorld::CollectContacts() {
    pairs_.clear();
    int count = dispatcher_.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(i);
        const btManifoldPoint* deepest = nullptr;
        Collider* a = ColliderOf(manifold->getBody0());
        Collider* b = ColliderOf(manifold->getBody1());
        float tolerance = a->isTrigger_ || b->isTrigger_ ? TriggerTolerance : SolidTolerance;
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            if (point.getDistance() <= tolerance &&
                (deepest == nullptr || point.getDistance() < deepest->getDistance())) {
                deepest = &point;
            }
        }
        if (deepest != nullptr) {
            AddPair(*a, *b, deepest->getPositionWorldOnB(), deepest->m_normalWorldOnB);
        }
    }
}

namespace {

/// Finds what a fast kinematic mover passed through between two steps.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    Collider* self;
    std::vector<std::pair<Collider*, btVector3>>* hits;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Collider* other = ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return other != self && PhysicsWorld::Pairs(*self, *other) &&
               (self->IsTrigger() || other->IsTrigger());
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        hits->emplace_back(ColliderOf(result.m_hitCollisionObject), result.m_hitPointLocal);
        return m_closestHitFraction; // keep looking: every collider passed counts
    }
};

} // namespace

void PhysicsWorld::SweepFastMovers() {
    for (Collider* collider : colliders_) {
        PhysicsBody& body = *collider->body_;
        if (!body.movedFast || !body.build.shape->isConvex()) {
            continue;
        }
        sweepHits_.clear();
        SweepCallback callback;
        callback.self = collider;
        callback.hits = &sweepHits_;
        world_.convexSweepTest(static_cast<btConvexShape*>(body.build.shape.get()), body.lastPose,
                               body.body->getWorldTransform(), callback);
        for (auto& [other, point] : sweepHits_) {
            AddPair(*collider, *other, point, btVector3(0, 1, 0));
        }
    }
}

void PhysicsWorld::Diff() {
    std::sort(pairs_.begin(), pairs_.end());
    pairs_.erase(std::unique(pairs_.begin(), pairs_.end(),
                             [](const Pair& x, const Pair& y) { return x.idA == y.idA && x.idB == y.idB; }),
                 pairs_.end());
    auto now = pairs_.begin();
    auto before = previous_.begin();
    auto emit = [this](EventKind kind, const Pair& pair) {
        events_.push_back(
            {kind, Ref<Collider>(pair.a), Ref<Collider>(pair.b), ToGlm(pair.point), ToGlm(pair.normalOnB)});
    };
    while (now != pairs_.end() || before != previous_.end()) {
        if (before == previous_.end() || (now != pairs_.end() && *now < *before)) {
            emit(now->trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, *now);
            ++now;
        } else if (now == pairs_.end() || *before < *now) {
            if (before->trigger) {
                emit(EventKind::TriggerExit, *before);
            }
            ++before;
        } else {
            if (now->trigger) {
                emit(EventKind::TriggerStay, *now);
            }
            ++now;
            ++before;
        }
    }
    std::swap(pairs_, previous_);
}

glm::vec3 PhysicsWorld::VelocityOf(const Collider& collider, const btRigidBody& body) {
    Rigidbody* rigidbody = collider.AttachedRigidbody();
    if (rigidbody != nullptr && !rigidbody->IsKinematic()) {
        return rigidbody->velocityBeforeStep_;
    }
    return ToGlm(body.getLinearVelocity());
}

void PhysicsWorld::Deliver() {
    // Hooks may enable, disable or destroy colliders; the events hold weak references and each is
    // checked just before it is sent.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        Event event = std::move(events_[i]);
        if (!event.a || !event.b || event.a->body_ == nullptr || event.b->body_ == nullptr) {
            continue;
        }
        Collider& a = *event.a;
        Collider& b = *event.b;
        switch (event.kind) {
        case EventKind::TriggerEnter:
            a.gameObject().SendTriggerEnter(b);
            if (event.a && event.b) {
                b.gameObject().SendTriggerEnter(a);
            }
            break;
        case EventKind::TriggerStay:
            a.gameObject().SendTriggerStay(b);
            if (event.a && event.b) {
                b.gameObject().SendTriggerStay(a);
            }
            break;
        case EventKind::TriggerExit:
            a.gameObject().SendTriggerExit(b);
            if (event.a && event.b) {
                b.gameObject().SendTriggerExit(a);
            }
            break;
        case EventKind::CollisionEnter: {
            glm::vec3 va = VelocityOf(a, *a.body_->body);
            glm::vec3 vb = VelocityOf(b, *b.body_->body);
            a.gameObject().SendCollisionEnter(Collision{event.b, event.point, event.normalOnB, va - vb});
            if (event.a && event.b) {
                b.gameObject().SendCollisionEnter(Collision{event.a, event.point, -event.normalOnB, vb - va});
            }
            break;
        }
        }
    }
    events_.clear();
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
