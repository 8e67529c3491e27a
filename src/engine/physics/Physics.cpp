/*
 * Answers ray, sweep and overlap queries against the Bullet world owned by PhysicsWorld, and keeps
 * the table of which layers collide. Each query turns its arguments into a filter and a Bullet
 * callback; the callback writes into memory lent by the caller, and multi-result queries then sort
 * what was found. The vector-returning forms run the fixed-buffer path on a large scratch buffer
 * and trim it. The layer table does not affect queries, which use only their own mask;
 * PhysicsWorld reads it through CollisionMask when it decides which colliders may pair.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayCast.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>

namespace engine {

namespace {

/// Rays longer than this (metres) are cut to it: Bullet works in single precision.
constexpr float MaxQueryDistance = 10000.0f;

// Bit b of entry a says that layers a and b meet, and bit a of entry b repeats it, so the table
// must stay symmetric. Being a function-local static, it is filled on first use, even if that
// happens during static initialisation.
std::array<std::uint32_t, 32>& Matrix() {
    static std::array<std::uint32_t, 32> matrix = [] {
        std::array<std::uint32_t, 32> all;
        all.fill(Physics::AllLayers);
        return all;
    }();
    return matrix;
}

bool HitsTriggers(QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::UseGlobal ? Physics::queriesHitTriggers
                                                          : triggers == QueryTriggerInteraction::Collide;
}

Collider* ColliderOfProxy(const btBroadphaseProxy* proxy) {
    return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

/// A cast's reach: the unit direction and the distance, or false for a zero direction.
bool Reach(glm::vec3 direction, float maxDistance, glm::vec3& unit, float& distance) {
    float length = glm::length(direction);
    // Both tests are written as negated comparisons so that NaN fails them too. On false the
    // outputs are left unset, so callers must return before using them.
    if (!(length > 1e-6f) || !(maxDistance > 0)) {
        return false;
    }
    unit = direction / length;
    // The default of Infinity ends here as 10000, which keeps the end point of the ray finite.
    distance = std::min(maxDistance, MaxQueryDistance);
    return true;
}

// Gives -1 for anything but a mesh collider, and also when Bullet passes no shape info.
int TriangleOf(const Collider& collider, const btCollisionWorld::LocalShapeInfo* info) {
    return info != nullptr && dynamic_cast<const MeshCollider*>(&collider) != nullptr ? info->m_triangleIndex
                                                                                      : -1;
}

// Decides in the broadphase, before any exact shape test. PhysicsWorld::Sees also turns down
// colliders whose body is not in the world, and it reads the layer from the GameObject at the time
// of the query.
struct QueryFilter {
    std::uint32_t mask;
    bool triggers;
    bool Accepts(const btBroadphaseProxy* proxy) const {
        Collider* collider = ColliderOfProxy(proxy);
        return collider != nullptr && PhysicsWorld::Sees(*collider, mask, triggers);
    }
};

/// Records hits into a caller's buffer, keeping one (the nearest) per collider and, when the buffer is
/// full, the nearest ones overall. For a closest-hit query the buffer holds one entry.
struct HitList {
    // Borrowed from the caller; only the first `count` entries hold hits, in no particular order.
    std::span<RaycastHit> results;
    int count = 0;

    void Keep(const RaycastHit& hit) {
        auto begin = results.begin();
        auto end = begin + count;
        if (auto same =
                std::find_if(begin, end, [&](const RaycastHit& h) { return h.collider == hit.collider; });
            same != end) {
            if (hit.distance < same->distance) {
                *same = hit;
            }
        } else if (count < static_cast<int>(results.size())) {
            results[count++] = hit;
        } else if (!results.empty()) {
            // With two slots holding distances 3 and 8, a hit at 5 replaces the 8 and a hit at 9
            // is dropped. The empty-buffer check above matters because max_element would return
            // the end iterator, which must not be dereferenced.
            auto farthest = std::max_element(
                begin, end, [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
            if (hit.distance < farthest->distance) {
                *farthest = hit;
            }
        }
    }
};

/// Walks the broadphase along the ray and tests each collider it passes.
struct RayWalk : btBroadphaseRayCallback {
    QueryFilter filter;
    HitList hits;
    btVector3 from, to;
    float length = 0;

    RayWalk(glm::vec3 origin, glm::vec3 unit, float distance, QueryFilter queryFilter,
            std::span<RaycastHit> results)
        : filter(queryFilter), hits{results}, from(ToBt(origin)), to(ToBt(origin + unit * distance)),
          length(distance) {
        // Bullet's box test along the ray needs these fields filled in before rayTest. An axis the
        // ray does not move along gets a huge finite value in place of a division by zero, and the
        // sign picks which side of a box the ray enters first.
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = unit[i] == 0 ? BT_LARGE_FLOAT : 1 / unit[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // Stays at the full reach for the whole walk, even for a closest-hit query: proxies do not
        // arrive in order of distance, so HitList has to compare them all.
        m_lambda_max = distance;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        if (!filter.Accepts(proxy)) {
            return true;
        }
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        float fraction;
        btVector3 normal;
        int triangle;
        if (IntersectRay(*object, from, to, fraction, normal, triangle)) {
            Collider* collider = ColliderOf(object);
            RaycastHit hit;
            hit.collider = collider;
            // The fraction runs from 0 at `from` to 1 at `to`; 0.25 of a 40 metre ray is a hit at
            // 10 metres.
            hit.distance = fraction * length;
            hit.point = ToGlm(from.lerp(to, fraction));
            hit.normal = ToGlm(normal);
            hit.triangleIndex = dynamic_cast<const MeshCollider*>(collider) != nullptr ? triangle : -1;
            hits.Keep(hit);
        }
        return true;
    }
    int Run() {
        PhysicsWorld::Get().World().getBroadphase()->rayTest(from, to, *this);
        return hits.count;
    }
};

// Keeps the nearest hit of a convex sweep. `hit` is written only when something is found, so a
// miss leaves the caller's value as it was.
struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    RaycastHit* hit;
    float distance;
    bool found = false;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
        Collider* collider = ColliderOf(result.m_hitCollisionObject);
        found = true;
        // Bullet ignores results beyond this fraction, so lowering it means a later result
        // overwrites `hit` only if it is no farther away.
        m_closestHitFraction = result.m_hitFraction;
        hit->collider = collider;
        hit->distance = result.m_hitFraction * distance;
        hit->point = ToGlm(result.m_hitPointLocal);
        // A normal given in the object's space is turned by its rotation alone, since a direction
        // must not pick up the translation.
        hit->normal = ToGlm(normalInWorld ? result.m_hitNormalLocal
                                          : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                result.m_hitNormalLocal);
        hit->triangleIndex = TriangleOf(*collider, result.m_localShapeInfo);
        return result.m_hitFraction;
    }
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* probe;
    std::span<Collider*> results;
    int count = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet may pass the probe as either side of the pair, so the collider is whichever side
        // is not the probe.
        const btCollisionObject* other =
            a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
        Collider* collider = ColliderOf(other);
        auto end = results.begin() + count;
        // A positive distance is a gap between the shapes and does not count as touching. One pair
        // can report several contact points, hence the search for a collider already listed. Once
        // the buffer is full, further colliders are dropped in the order Bullet meets them.
        if (point.getDistance() <= 0 && count < static_cast<int>(results.size()) &&
            std::find(results.begin(), end, collider) == end) {
            results[count++] = collider;
        }
        return 0;
    }
};

int Overlap(btConvexShape& shape, const btTransform& pose, std::span<Collider*> results, std::uint32_t mask,
            QueryTriggerInteraction triggers) {
    // The probe lives on the stack and is never added to the world, so the test leaves no trace in
    // it.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    Overlaps callback;
    callback.filter = {mask, HitsTriggers(triggers)};
    callback.probe = &probe;
    callback.results = results;
    PhysicsWorld::Get().World().contactTest(&probe, callback);
    // Sorting by Id makes the order independent of the broadphase walk. It happens after the
    // buffer is filled, so it does not influence which colliders fit.
    std::sort(results.begin(), results.begin() + callback.count,
              [](const Collider* a, const Collider* b) { return a->Id() < b->Id(); });
    return callback.count;
}

/// Overlap queries into a growing list: a scratch buffer sized for crowded explosions.
std::vector<Collider*> OverlapAll(btConvexShape& shape, const btTransform& pose, std::uint32_t mask,
                                  QueryTriggerInteraction triggers) {
    // At most 1024 colliders are returned; the resize then cuts the unused null entries.
    std::vector<Collider*> found(1024);
    found.resize(static_cast<std::size_t>(Overlap(shape, pose, found, mask, triggers)));
    return found;
}

} // namespace

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Log::Error("physics: layer pair ({}, {}) is outside 0..31", a, b);
        return;
    }
    auto& matrix = Matrix();
    // Both halves of the table change together: ignoring (2, 5) clears bit 5 of entry 2 and bit 2
    // of entry 5. With a equal to b, both lines set or clear the same bit.
    matrix[a] = ignore ? matrix[a] & ~(1u << b) : matrix[a] | (1u << b);
    matrix[b] = ignore ? matrix[b] & ~(1u << a) : matrix[b] | (1u << a);
    // Bullet consults the pair filter only when a pair first appears, so existing pairs would
    // otherwise keep following the old table.
    PhysicsWorld::Get().RefreshAllPairs();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    // The range of b is checked before the shift, which is undefined for 32 or more. A bad a gets
    // an empty mask from CollisionMask, so any pair with an invalid layer counts as ignored.
    return b < 0 || b >= 32 || (CollisionMask(a) & (1u << b)) == 0;
}

std::uint32_t Physics::CollisionMask(int layer) {
    return layer >= 0 && layer < 32 ? Matrix()[layer] : 0u;
}

int Physics::RaycastNonAlloc(glm::vec3 origin, glm::vec3 direction, std::span<RaycastHit> results,
                             float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    glm::vec3 unit;
    float distance;
    if (!Reach(direction, maxDistance, unit, distance)) {
        return 0;
    }
    int count = RayWalk(origin, unit, distance, {layerMask, HitsTriggers(triggers)}, results).Run();
    // Only the filled part is sorted; entries past `count` are left alone.
    std::sort(results.begin(), results.begin() + count,
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return count;
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    // Past 256 colliders, HitList keeps the nearest 256.
    std::vector<RaycastHit> hits(256);
    hits.resize(
        static_cast<std::size_t>(RaycastNonAlloc(origin, direction, hits, maxDistance, layerMask, triggers)));
    return hits;
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    // A buffer of one makes HitList keep just the nearest hit, so the count is 0 or 1.
    return RaycastNonAlloc(origin, direction, std::span<RaycastHit>(&hit, 1), maxDistance, layerMask,
                           triggers) == 1;
}

bool Physics::Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, std::uint32_t layerMask,
                       QueryTriggerInteraction triggers) {
    // The direction is not normalised here because Reach does that. Coinciding end points give a
    // zero direction and so false.
    return Raycast(start, end - start, hit, glm::distance(start, end), layerMask, triggers);
}

bool Physics::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                         float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    glm::vec3 unit;
    ClosestSweep callback;
    // Reach writes the clamped distance straight into the callback, which needs it to turn
    // fractions into metres.
    if (!Reach(direction, maxDistance, unit, callback.distance)) {
        return false;
    }
    callback.filter = {layerMask, HitsTriggers(triggers)};
    callback.hit = &hit;
    // The floor keeps a zero or negative radius from producing a degenerate sphere.
    btSphereShape sphere(std::max(radius, 0.001f));
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + unit * callback.distance));
    PhysicsWorld::Get().World().convexSweepTest(&sphere, from, to, callback);
    return callback.found;
}

int Physics::OverlapSphereNonAlloc(glm::vec3 center, float radius, std::span<Collider*> results,
                                   std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    btSphereShape sphere(std::max(radius, 0.001f));
    return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), results, layerMask,
                   triggers);
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    btSphereShape sphere(std::max(radius, 0.001f));
    return OverlapAll(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation,
                                           std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    // Negative extents are mirrored and thin ones thickened: (-2, 0, 1) becomes (2, 0.001, 1).
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), glm::vec3(0.001f))));
    return OverlapAll(box, btTransform(ToBt(rotation), ToBt(center)), layerMask, triggers);
}

void Physics::SetGravity(glm::vec3 gravity) {
    // Bullet also passes the new value on to active bodies, except those flagged
    // BT_DISABLE_WORLD_GRAVITY, which Configure sets when a Rigidbody does not use gravity.
    PhysicsWorld::Get().World().setGravity(ToBt(gravity));
}

glm::vec3 Physics::Gravity() {
    return ToGlm(PhysicsWorld::Get().World().getGravity());
}

void Physics::Simulate(float seconds) {
    // Trigger and collision hooks run inside this call, before it returns. A step of zero or less
    // does nothing.
    PhysicsWorld::Get().Step(seconds);
}

} // namespace engine
