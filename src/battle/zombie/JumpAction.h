#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Grimhollow {

/// A ballistic jump across an off-mesh link. Enabled only while a jump is prepared or in flight; the
/// body leaves the ground on the jump animation's JumpStart event.
class JumpAction : public engine::Component {
public:
    float height = 2;           ///< metres of the apex above the start
    float gravity = 9.8f;       ///< m/s²; higher makes a shorter, snappier jump
    std::uint32_t roadMask = 0; ///< layers a landing point is looked for on
    glm::vec3 startPos{0};
    glm::vec3 endPos{0};
    glm::vec3 v0{0};
    float duration = 0; ///< seconds of flight
    float time = 0;
    bool start = false;

    void JumpTo(glm::vec3 point);
    void JumpStart() { start = true; }

protected:
    void OnCreated() override;
    void OnUpdate() override;
};

} // namespace Grimhollow
