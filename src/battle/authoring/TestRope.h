#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class LineRenderer;
class Transform;
} // namespace engine

namespace Grimhollow {

/// A rope preview in the XY plane between two points: Verlet points under gravity, pulled back to their
/// spacing, drawn as a line.
class TestRope : public engine::Component {
public:
    /// Passes of the length constraint a step; fewer let the rope stretch.
    static constexpr int ConstraintPasses = 50;

    struct RopeSegment {
        glm::vec2 posNow{0};
        glm::vec2 posOld{0};
        explicit RopeSegment(glm::vec2 position) : posNow(position), posOld(position) {}
    };

    engine::Ref<engine::Transform> StartPoint;
    engine::Ref<engine::Transform> EndPoint;
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<RopeSegment> ropeSegments;
    float ropeSegLen = 0.25f; ///< metres between points
    int segmentLength = 35;   ///< points on the rope
    float lineWidth = 0.1f;   ///< metres

protected:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    void ApplyConstraint();
};

} // namespace Grimhollow
