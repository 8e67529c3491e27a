#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Transform;
}
class ZombieBodyPart;

/// The firing state machine of one weapon.
class ShootingMechanism {
public:
    /// One hit handed from a weapon to the zombie it struck.
    struct Impact {
        /// The zombie's root when the hit belongs to a zombie, else the hit collider's own transform.
        engine::Ref<engine::Transform> transform;
        engine::RaycastHit hit;
        /// The body-part hit box struck, or null.
        engine::Ref<ZombieBodyPart> part;
    };
};
