#include "engine/render/DebugLines.h"

#include "engine/core/Time.h"

namespace engine {

namespace {
// Lines of an earlier frame go on the first use in a new one, so a headless run never piles them up.
std::vector<DebugLines::Line>& Store() {
    static std::vector<DebugLines::Line> lines;
    static std::int64_t frame = -1;
    if (frame != Time::FrameCount()) {
        lines.clear();
        frame = Time::FrameCount();
    }
    return lines;
}
} // namespace

void DebugLines::Add(glm::vec3 from, glm::vec3 to, glm::vec4 color) {
    Store().push_back({from, to, color});
}

void DebugLines::AddBox(glm::vec3 min, glm::vec3 max, glm::vec4 color) {
    auto corner = [&](int i) {
        return glm::vec3(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z);
    };
    for (int i = 0; i < 8; ++i) {
        for (int axis = 1; axis < 8; axis <<= 1) {
            if ((i & axis) == 0) {
                Add(corner(i), corner(i | axis), color);
            }
        }
    }
}

const std::vector<DebugLines::Line>& DebugLines::Lines() {
    return Store();
}

// clear() keeps the capacity, so a steady stream of debug lines allocates nothing.
void DebugLines::Clear() {
    Store().clear();
}

} // namespace engine
