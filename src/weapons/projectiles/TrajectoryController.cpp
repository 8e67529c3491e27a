/*
 * Samples a parabola under gravity and turns it into the line and landing marker of a throw
 * preview. Each frame, while the line is active, the arc is walked in short linecasts to find a
 * surface, the points are redrawn up to there, and the marker is laid on that surface. The
 * velocity comes in through force, and g is read from the physics settings once, at start.
 */
#include "weapons/projectiles/TrajectoryController.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Grimhollow {

void TrajectoryController::OnStart() {
    g = std::abs(engine::Physics::Gravity().y);
    points_.reserve(std::size_t(resolution) + 1);
}

void TrajectoryController::OnUpdate() {
    RenderArc();
}

glm::vec3 TrajectoryController::CalculateLinePoint(float t) const {
    glm::vec3 p = transform().Position();
    return {p.x + force.x * t, p.y + force.y * t - 0.5f * g * t * t, p.z + force.z * t};
}

float TrajectoryController::MaxTimeY() const {
    // Positive root of the fall to yLimit: force.y 5, height 10 and g 10 give (5 + sqrt(25 + 200))
    // / 10 = 2 s.
    float height = transform().Position().y - yLimit;
    return (force.y + std::sqrt(std::max(force.y * force.y + 2 * g * height, 0.0f))) / g;
}

bool TrajectoryController::FindHit(glm::vec3& point, glm::vec3& normal) const {
    float step = MaxTimeY() / float(linecastResolution);
    // The last pass casts one step past MaxTimeY, so a surface just under yLimit is still met.
    for (int i = 0; i <= linecastResolution; ++i) {
        engine::RaycastHit hit;
        if (engine::Physics::Linecast(CalculateLinePoint(float(i) * step),
                                      CalculateLinePoint(float(i + 1) * step), hit, canHit,
                                      engine::QueryTriggerInteraction::Ignore)) {
            point = hit.point;
            normal = hit.normal;
            return true;
        }
    }
    point = CalculateLinePoint(MaxTimeY());
    return false;
}

const std::vector<glm::vec3>& TrajectoryController::CalculateLineArray() {
    glm::vec3 hitPoint{0};
    glm::vec3 normal{0, 1, 0};
    FindHit(hitPoint, normal);
    glm::vec3 p = transform().Position();
    auto timeTo = [](float distance, float velocity) {
        return distance / (std::abs(velocity) < AlmostZero ? AlmostZero : velocity);
    };
    // The horizontal distance to the hit decides where the drawn arc ends.
    float end = std::min(timeTo(hitPoint.x - p.x, force.x), timeTo(hitPoint.z - p.z, force.z));
    // Written as !(end > 0) so that NaN also falls back to the full arc.
    if (!(end > 0) || !std::isfinite(end)) {
        end = MaxTimeY();
    }
    points_.clear();
    for (int i = 0; i <= resolution; ++i) {
        points_.push_back(CalculateLinePoint(end * float(i) / float(resolution)));
    }
    return points_;
}

void TrajectoryController::RenderArc() {
    if (!line || !line->gameObject().ActiveInHierarchy()) {
        return;
    }
    line->positions = CalculateLineArray();
    if (!explodeRadiusIndicator) {
        return;
    }
    glm::vec3 point;
    glm::vec3 normal{0, 1, 0};
    bool met = FindHit(point, normal);
    explodeRadiusIndicator->SetActive(met);
    if (!met) {
        return;
    }
    engine::Transform& marker = explodeRadiusIndicator->transform();
    // CalculateLineArray has just refilled points_, so back() is the end of the drawn arc.
    marker.SetPosition(points_.back() + glm::vec3(0, MarkerLift, 0));
    marker.SetLocalScale({1, 1, 1});
    // The rotation that takes +Z onto the surface normal.
    glm::quat onSurface(glm::vec3(0, 0, 1), glm::normalize(normal));
    marker.SetRotation(glm::slerp(marker.Rotation(), onSurface, MarkerSettle));
}

} // namespace Grimhollow
