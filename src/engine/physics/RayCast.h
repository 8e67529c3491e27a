#pragma once

// Internal to the physics folder: the ray walk behind Physics::Raycast and RaycastNonAlloc.

#include <btBulletDynamicsCommon.h>

namespace engine {

/// Where a ray meets one collision object: the fraction along the ray, the world normal and, for a
/// triangle mesh, the triangle. False when it misses or starts inside a solid.
bool IntersectRay(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                  float& fraction, btVector3& normal, int& triangle);

} // namespace engine
