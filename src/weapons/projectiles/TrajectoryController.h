#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class LineRenderer;
}

namespace Grimhollow {

/// The throw's preview: the ballistic arc from its own position, drawn until it first meets the
/// scenery, with the blast-area marker at its end. When the arc meets nothing it ends at `yLimit` and
/// the marker is hidden.
class TrajectoryController : public engine::Component {
public:
    static constexpr float AlmostZero = 0.0001f;
    static constexpr float MarkerLift = 0.05f;  ///< metres above the surface the marker floats
    static constexpr float MarkerSettle = 0.2f; ///< share of the way the marker turns each frame

    engine::Ref<engine::LineRenderer> line;
    int resolution = 30;
    glm::vec3 force{0}; ///< initial velocity of the previewed throw, m/s
    float yLimit = -1;  ///< world height at which an arc that meets nothing ends
    float g = 9.81f;
    int linecastResolution = 20;
    std::uint32_t canHit = (1u << 0) | (1u << 8);
    engine::Ref<engine::GameObject> explodeRadiusIndicator;

    void SetVelocity(glm::vec3 velocity) { force = velocity; }
    glm::vec3 CalculateLinePoint(float t) const;
    /// The arc's points, `resolution + 1` of them.
    const std::vector<glm::vec3>& CalculateLineArray();
    float MaxTimeY() const;
    /// Where the arc first meets the scenery, and that surface's normal; false when it meets nothing.
    bool FindHit(glm::vec3& point, glm::vec3& normal) const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void RenderArc();

    std::vector<glm::vec3> points_;
};

} // namespace Grimhollow
