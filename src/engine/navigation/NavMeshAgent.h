#pragma once

#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

/// Walks its object over the navigation mesh, avoiding other agents. With `updatePosition` off the
/// agent only plans and steers: the game moves the body (root motion) and hands the body's position back
/// through SetNextPosition. Off-mesh links are crossed by the game: the agent stops on one
/// (IsOnOffMeshLink) until CompleteOffMeshLink.
class NavMeshAgent final : public Component {
public:
    ~NavMeshAgent() override;

    bool updatePosition = true; ///< write the simulated position to the Transform each step
    bool updateRotation = true; ///< turn the Transform towards the walking direction
    float angularSpeed = 360;   ///< degrees a second for updateRotation
    float baseOffset = 0;       ///< metres from the mesh up to the Transform's origin
    float stoppingDistance = 0; ///< metres short of the destination at which the agent stops

    float Speed() const { return speed_; }
    void SetSpeed(float metresPerSecond);
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float metresPerSecondSquared);
    float Radius() const { return radius_; }
    void SetRadius(float metres);
    float Height() const { return height_; }
    void SetHeight(float metres);
    /// Steering round other agents; off, an agent walks through the others.
    bool Avoidance() const { return avoidance_; }
    void SetAvoidance(bool on);

    /// False when the agent is not on the mesh (disabled, or placed off it) or the point is far from it.
    bool SetDestination(glm::vec3 destination);
    glm::vec3 Destination() const { return destination_; }
    void ResetPath();
    bool IsStopped() const { return stopped_; }
    /// A stopped agent keeps its path and slows to a halt.
    void SetStopped(bool stopped);

    bool PathPending() const;
    bool HasPath() const;
    NavMeshPathStatus PathStatus() const { return status_; }
    /// Metres along the path to the destination; infinity while unknown.
    float RemainingDistance() const;

    /// The velocity the agent wants this step, avoidance included (m/s).
    glm::vec3 DesiredVelocity() const;
    glm::vec3 Velocity() const;
    /// The simulated position (base offset included).
    glm::vec3 NextPosition() const;
    /// Moves the simulated position towards `position` along the mesh surface.
    void SetNextPosition(glm::vec3 position);
    /// Places the agent at once, without walking; false when the point is off the mesh.
    bool Warp(glm::vec3 position);
    bool IsOnNavMesh() const { return index_ >= 0 || onLink_; }

    bool IsOnOffMeshLink() const { return onLink_; }
    const OffMeshLinkData& CurrentOffMeshLinkData() const { return link_; }
    /// Puts the agent at the link's end and walks on to its destination.
    void CompleteOffMeshLink();

private:
    friend class NavMesh;
    friend struct NavMeshAgentAccess;

    void OnEnabled() override;
    void OnDisabled() override;

    float speed_ = 3.5f;
    float acceleration_ = 8;
    float radius_ = 0.5f;
    float height_ = 2;
    bool avoidance_ = true;

    glm::vec3 destination_{0};
    bool hasDestination_ = false;
    bool stopped_ = false;
    bool arrived_ = false; // within stoppingDistance: holding still while keeping the path
    bool onLink_ = false;
    OffMeshLinkData link_;
    NavMeshPathStatus status_ = NavMeshPathStatus::Invalid;
    int index_ = -1; // slot in the crowd, -1 when out of it
    mutable float remaining_ = 0;
    mutable std::int64_t remainingFrame_ = -1;
};

} // namespace engine
