#include "weapons/projectiles/RigidMovement.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Grimhollow {

void RigidMovement::OnFixedUpdate() {
    glm::vec3 step = Direction * Speed * engine::Time::FixedDelta();
    if (_rigid) {
        // From the transform, where the pool put it; the body still stands where it last burst.
        _rigid->MovePosition(transform().Position() + step);
    } else {
        transform().Translate(step);
    }
}

} // namespace Grimhollow
