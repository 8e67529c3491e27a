#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace engine {
class Rigidbody;
}

namespace Grimhollow {

/// Moves its body in a straight line each physics step while enabled: the flight of saws and stars.
class RigidMovement : public engine::Component {
public:
    float Speed = 0; ///< metres a second
    glm::vec3 Direction{0, 0, 1};
    engine::Ref<engine::Rigidbody> _rigid;

protected:
    void OnFixedUpdate() override;
};

} // namespace Grimhollow
