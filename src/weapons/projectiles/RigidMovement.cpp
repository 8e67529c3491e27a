#include "weapons/projectiles/RigidMovement.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Grimhollow {

void RigidMovement::OnFixedUpdate() {
    glm::vec3 step = Direction * Speed * engine::Time::FixedDelta();
    if (_rigid) {
        _rigid->MovePosition(_rigid->Position() + step);
    } else {
        transform().Translate(step);
    }
}

} // namespace Grimhollow
