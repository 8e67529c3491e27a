/*
 * Turns obstacle components into holes in the tile cache. Enabling one hooks the navigation step,
 * lists the obstacle and tries to carve it; disabling or destroying it takes the hole and the list
 * entry away. ref_ names the carved hole, and pending_ marks an obstacle that still waits for one.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/navigation/NavMeshImpl.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// Overwrites ref_ without removing an earlier hole, so an obstacle that has one must go through
// Uncarve first.
void NavMesh::Impl::Carve(NavMeshObstacle& obstacle) {
    obstacle.pending_ = true;
    if (!Ready()) {
        return;
    }
    Transform& transform = obstacle.transform();
    // A mirrored object has a negative scale, which must not give a negative size.
    glm::vec3 scale = glm::abs(transform.LossyScale());
    glm::vec3 size = obstacle.size * scale;
    glm::vec3 center = transform.TransformPoint(obstacle.center);
    dtObstacleRef ref = 0;
    dtStatus status;
    if (obstacle.shape == NavMeshObstacle::Shape::Box) {
        glm::vec3 forward = transform.Forward();
        float yaw = std::atan2(forward.x, forward.z);
        glm::vec3 half = size * 0.5f;
        status = tileCache->addBoxObstacle(&center.x, &half.x, yaw, &ref);
    } else {
        glm::vec3 base = center - glm::vec3(0, size.y * 0.5f, 0);
        // Detour wants the centre of the cylinder's foot: size (1, 2, 3) gives radius 1.5 and a
        // foot 1 m below the centre.
        status = tileCache->addObstacle(&base.x, 0.5f * std::max(size.x, size.z), size.y, &ref);
    }
    if (dtStatusSucceed(status)) {
        obstacle.ref_ = ref;
        obstacle.carvedAt_ = transform.Position();
        obstacle.pending_ = false;
    } // else the request queue is full: retried at the next update
}

void NavMesh::Impl::Uncarve(NavMeshObstacle& obstacle) {
    if (obstacle.ref_ != 0 && Ready()) {
        tileCache->removeObstacle(obstacle.ref_);
    }
    obstacle.ref_ = 0;
}

void NavMeshObstacle::OnEnabled() {
    auto& nav = NavMesh::Get().impl();
    nav.Hook();
    nav.obstacles.push_back(this);
    nav.Carve(*this);
}

NavMeshObstacle::~NavMeshObstacle() {
    // Harmless after an earlier disable: ref_ is 0 by then and the list holds no entry.
    OnDisabled();
}

void NavMeshObstacle::OnDisabled() {
    auto& nav = NavMesh::Get().impl();
    nav.Uncarve(*this);
    pending_ = false;
    std::erase(nav.obstacles, this);
}

} // namespace engine
