// Rays against boxes, balls and capsules are solved in closed form: Bullet's general convex cast costs
// ten times as much, and a shot passes a dozen hit boxes of every zombie in its way.
#include "engine/physics/RayCast.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Putting o + d * t into |p|² = radius² gives a quadratic whose smaller root is the entry point.
// As d spans the whole ray, t is a fraction from 0 to 1. With o = (-3,0,0), d = (4,0,0) and radius
// 1: c = 8, a = 16, b = -12, disc = 16, so hit = (12 - 4) / 16 = 0.5, at x = -1.
bool RaySphere(const btVector3& o, const btVector3& d, float radius, float& t, btVector3& normal) {
    float c = o.dot(o) - radius * radius;
    float a = d.dot(d);
    float b = o.dot(d);
    float disc = b * b - a * c;
    // In turn: the start is in or on the ball, the ray has no length and would divide by zero, the
    // line passes by.
    if (c <= 0 || a <= 0 || disc < 0) {
        return false;
    }
    float hit = (-b - std::sqrt(disc)) / a;
    if (hit < 0 || hit > 1) {
        return false;
    }
    t = hit;
    normal = (o + d * hit) / radius;
    return true;
}

bool RayBox(const btVector3& o, const btVector3& d, const btVector3& half, float& t, btVector3& normal) {
    float enter = 0, leave = 1;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces is between them for its whole length or not at all;
        // dividing by d[i] would give infinity or NaN.
        if (std::abs(d[i]) < 1e-9f) {
            if (std::abs(o[i]) > half[i]) {
                return false;
            }
            continue;
        }
        float t1 = (-half[i] - o[i]) / d[i];
        float t2 = (half[i] - o[i]) / d[i];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        if (t1 > enter) {
            enter = t1;
            axis = i;
            sign = d[i] > 0 ? -1.0f : 1.0f;
        }
        // As leave starts at 1 and enter at 0, the test below also rejects a box beyond the ray's
        // end (enter above 1) or behind its start (leave below 0).
        leave = std::min(leave, t2);
        if (enter > leave) {
            return false;
        }
    }
    if (axis < 0) {
        return false; // starts inside
    }
    t = enter;
    normal = btVector3(0, 0, 0);
    normal[axis] = sign;
    return true;
}

bool RayCapsule(const btVector3& o, const btVector3& d, int up, float radius, float halfHeight, float& t,
                btVector3& normal) {
    // q runs to the start from the nearest point of the inner segment. Testing the whole capsule
    // first matters: a start within the straight part but outside both end balls would otherwise
    // report a ball's surface inside the shape.
    btVector3 q = o;
    q[up] -= std::clamp(o[up], -halfHeight, halfHeight);
    if (q.length2() <= radius * radius) {
        return false; // starts inside
    }
    // Any value past the ray's end will do: it loses to every real hit and makes the final test
    // fail when there is none.
    float best = 2;
    btVector3 o2 = o, d2 = d;
    o2[up] = 0;
    d2[up] = 0;
    float a = d2.dot(d2), b = o2.dot(d2), c = o2.dot(o2) - radius * radius;
    // Without the up component this is a circle in the plane. A ray along the axis has a near 0
    // and can only meet the ends.
    if (a > 1e-12f && b * b - a * c >= 0) {
        float side = (-b - std::sqrt(b * b - a * c)) / a;
        if (side >= 0 && side <= 1 && std::abs(o[up] + d[up] * side) <= halfHeight) {
            best = side;
            normal = (o2 + d2 * side) / radius;
        }
    }
    for (float end : {-halfHeight, halfHeight}) {
        btVector3 center(0, 0, 0);
        center[up] = end;
        float cap;
        btVector3 capNormal;
        // Only the earliest hit counts, so the halves of the balls buried in the cylinder need no
        // special case: a ray from outside crosses the outer surface first.
        if (RaySphere(o - center, d, radius, cap, capNormal) && cap < best) {
            best = cap;
            normal = capNormal;
        }
    }
    t = best;
    return best <= 1;
}

/// Bullet's own test, for meshes and any other shape.
struct SingleObject : btCollisionWorld::RayResultCallback {
    btVector3 normal;
    int triangle = -1;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
        // Returning the stored fraction makes Bullet report only nearer hits from then on, so the
        // values left at the end belong to the nearest.
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorld
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        triangle = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        return result.m_hitFraction;
    }
};

} // namespace

bool IntersectRay(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                  float& fraction, btVector3& normal, int& triangle) {
    const btCollisionShape* shape = object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    btVector3 o = pose.invXform(from);
    // The pose only rotates and translates, so the transpose is the inverse rotation and a
    // fraction found in local space holds for the world ray.
    btVector3 d = pose.getBasis().transpose() * (to - from);
    btVector3 local;
    bool hit = false;
    triangle = -1;
    switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        // Bullet stores the half extents less the margin; with it added back the ray meets the
        // box's real faces.
        hit =
            RayBox(o, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), fraction, local);
        break;
    case SPHERE_SHAPE_PROXYTYPE:
        hit = RaySphere(o, d, static_cast<const btSphereShape*>(shape)->getRadius(), fraction, local);
        break;
    case CAPSULE_SHAPE_PROXYTYPE: {
        auto* capsule = static_cast<const btCapsuleShape*>(shape);
        hit = RayCapsule(o, d, capsule->getUpAxis(), capsule->getRadius(), capsule->getHalfHeight(), fraction,
                         local);
        break;
    }
    default: {
        SingleObject single;
        btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
        btCollisionWorld::rayTestSingle(start, end, const_cast<btCollisionObject*>(&object), shape, pose,
                                        single);
        if (!single.hasHit()) {
            return false;
        }
        fraction = single.m_closestHitFraction;
        normal = single.normal.normalized();
        triangle = single.triangle;
        return true;
    }
    }
    // On a miss the normal stays untouched but fraction may have been written, so callers must
    // look at the result first.
    if (hit) {
        normal = pose.getBasis() * local;
    }
    return hit;
}

} // namespace engine
