#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {

/// One-pixel lines for debugging, drawn over the scene by the cameras that see the default layer, in
/// the frame they were added; then forgotten.
class DebugLines {
public:
    struct Line {
        glm::vec3 from;
        glm::vec3 to;
        glm::vec4 color;
    };

    static void Add(glm::vec3 from, glm::vec3 to, glm::vec4 color = glm::vec4(1));
    static void AddBox(glm::vec3 min, glm::vec3 max, glm::vec4 color = glm::vec4(1));
    static const std::vector<Line>& Lines();
    static void Clear();
};

} // namespace engine
