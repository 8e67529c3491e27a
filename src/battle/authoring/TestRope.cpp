/*
 * Simulates a chain of points and copies it into a line renderer. OnStart lays the points out,
 * OnFixedUpdate moves them and then runs ApplyConstraint repeatedly, and OnUpdate only draws the
 * result. Velocity is not stored: it is the difference between posNow and posOld, so a
 * constraint's correction also changes the speed.
 */
#include "battle/authoring/TestRope.h"

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Grimhollow {
namespace {

glm::vec2 Xy(const engine::Ref<engine::Transform>& t) {
    glm::vec3 p = t->Position();
    return {p.x, p.y};
}

} // namespace

void TestRope::OnStart() {
    if (!lineRenderer) {
        lineRenderer = engine::Ref<engine::LineRenderer>(gameObject().GetComponent<engine::LineRenderer>());
    }
    ropeSegments.clear();
    glm::vec2 start = StartPoint ? Xy(StartPoint) : glm::vec2(0);
    for (int i = 0; i < segmentLength; ++i) {
        // The rope starts hanging straight down: with the defaults, point 34 lies 34 x 0.25 = 8.5
        // below point 0.
        ropeSegments.emplace_back(start - glm::vec2(0, ropeSegLen * float(i)));
    }
}

void TestRope::OnFixedUpdate() {
    float step = engine::Time::FixedDelta();
    // Point 0 is left out because the constraint pins it to StartPoint.
    for (std::size_t i = 1; i < ropeSegments.size(); ++i) {
        RopeSegment& s = ropeSegments[i];
        glm::vec2 velocity = s.posNow - s.posOld;
        s.posOld = s.posNow;
        s.posNow += velocity + glm::vec2(0, -1) * step;
    }
    for (int pass = 0; pass < ConstraintPasses; ++pass) {
        ApplyConstraint();
    }
}

void TestRope::ApplyConstraint() {
    if (ropeSegments.empty()) {
        return;
    }
    if (StartPoint) {
        ropeSegments.front().posNow = Xy(StartPoint);
    }
    // Pinned anew in each pass, since the last pair's correction below moves this point.
    if (EndPoint) {
        ropeSegments.back().posNow = Xy(EndPoint);
    }
    for (std::size_t i = 0; i + 1 < ropeSegments.size(); ++i) {
        RopeSegment& a = ropeSegments[i];
        RopeSegment& b = ropeSegments[i + 1];
        float distance = glm::length(a.posNow - b.posNow);
        float error = std::abs(distance - ropeSegLen);
        // Stays zero for coinciding points, which have no direction to normalise.
        glm::vec2 direction(0);
        if (distance > ropeSegLen) {
            direction = glm::normalize(a.posNow - b.posNow);
        } else if (distance < ropeSegLen && distance > 0) {
            direction = glm::normalize(b.posNow - a.posNow);
        }
        glm::vec2 change = direction * error;
        // Spacing 0.25 and distance 0.35 leave an error of 0.1: an inner pair closes by 0.05 from
        // each side, while next to point 0 the neighbour moves the full 0.1.
        if (i > 0) {
            a.posNow -= change * 0.5f;
            b.posNow += change * 0.5f;
        } else {
            b.posNow += change;
        }
    }
}

void TestRope::OnUpdate() {
    if (!lineRenderer) {
        return;
    }
    lineRenderer->startWidth = lineWidth;
    lineRenderer->endWidth = lineWidth;
    lineRenderer->positions.resize(ropeSegments.size());
    for (std::size_t i = 0; i < ropeSegments.size(); ++i) {
        lineRenderer->positions[i] = {ropeSegments[i].posNow, 0};
    }
}

} // namespace Grimhollow
