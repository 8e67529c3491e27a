#include "engine/particles/ParticleShape.h"

#include "engine/core/Random.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>

namespace engine {

namespace {

/// A uniformly distributed unit vector.
glm::vec3 RandomDirection(Random& random) {
    float z = random.Range(-1.0f, 1.0f);
    float turn = random.Range(0.0f, glm::two_pi<float>());
    float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    return {ring * std::cos(turn), ring * std::sin(turn), z};
}

} // namespace

void ParticleShape::Sample(Random& random, glm::vec3& position, glm::vec3& direction) const {
    switch (kind) {
    case Kind::Point:
        position = glm::vec3(0);
        direction = {0, 0, 1};
        return;
    case Kind::Cone: {
        // Area-uniform point on the base disc; the direction leans outwards in proportion to how far
        // from the axis the particle starts, so the cone keeps its shape.
        float turn = random.Range(0.0f, glm::two_pi<float>());
        float out = std::sqrt(random.Value());
        glm::vec2 across(std::cos(turn), std::sin(turn));
        position = glm::vec3(across * (out * radius), 0);
        float lean = glm::radians(angle) * (radius > 0 ? out : std::sqrt(random.Value()));
        direction = glm::vec3(across * std::sin(lean), std::cos(lean));
        return;
    }
    case Kind::Sphere: {
        direction = RandomDirection(random);
        float depth = surfaceOnly ? 1.0f : std::cbrt(random.Value());
        position = direction * (radius * depth);
        return;
    }
    }
}

} // namespace engine
