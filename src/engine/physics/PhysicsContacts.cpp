// Contacts: turns Bullet's manifolds and the sweeps of fast movers into trigger and collision hooks.
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

namespace {

/// Contact points closer than this (metres) count as touching a trigger.
constexpr float TriggerTolerance = 0.005f;
/// Solids touch once Bullet's solver takes up the contact, which it does from this gap on: it slows
/// the body before the surfaces meet, so a later moment would see the impact speed already gone.
constexpr float SolidTolerance = 0.02f;

} // namespace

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
    int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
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
        // Destruction waits for the frame's end, so both stay valid while each side hears of the other.
        switch (event.kind) {
        case EventKind::TriggerEnter:
            a.gameObject().SendTriggerEnter(b);
            b.gameObject().SendTriggerEnter(a);
            break;
        case EventKind::TriggerStay:
            a.gameObject().SendTriggerStay(b);
            b.gameObject().SendTriggerStay(a);
            break;
        case EventKind::TriggerExit:
            a.gameObject().SendTriggerExit(b);
            b.gameObject().SendTriggerExit(a);
            break;
        case EventKind::CollisionEnter: {
            glm::vec3 va = VelocityOf(a, *a.body_->body);
            glm::vec3 vb = VelocityOf(b, *b.body_->body);
            a.gameObject().SendCollisionEnter(Collision{event.b, event.point, event.normalOnB, va - vb});
            b.gameObject().SendCollisionEnter(Collision{event.a, event.point, -event.normalOnB, vb - va});
            break;
        }
        }
    }
    events_.clear();
}

} // namespace engine
