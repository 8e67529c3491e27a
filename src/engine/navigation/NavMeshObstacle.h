#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace engine {

/// Carves a hole in the navigation mesh while it is enabled: an upright cylinder, or a box turned
/// about the vertical axis with its object. The affected tiles are rebuilt over the next frames.
class NavMeshObstacle final : public Component {
public:
    ~NavMeshObstacle() override;

    enum class Shape { Cylinder, Box };
    Shape shape = Shape::Cylinder;
    glm::vec3 center{0};     ///< local offset of the shape's centre
    glm::vec3 size{1, 2, 1}; ///< box: full size in metres; cylinder: x is the diameter, y the height
    /// Metres the object must move before the hole is carved again; smaller follows closer and costs
    /// tile rebuilds.
    float moveThreshold = 0.2f;

private:
    friend class NavMesh;
    friend struct NavMeshObstacleAccess;
    void OnEnabled() override;
    void OnDisabled() override;

    unsigned int ref_ = 0; // the carved obstacle, 0 when none
    glm::vec3 carvedAt_{0};
    bool pending_ = false; // waiting for room in the rebuild queue
};

} // namespace engine
