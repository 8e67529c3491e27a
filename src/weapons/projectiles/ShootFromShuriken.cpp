/*
 * Splits a throw in two: Fire runs the base shot once for each star, and FireByEvent later spawns
 * the stars. They share one aimed ray, so any accuracy offset moves the fan as a whole.
 */
#include "weapons/projectiles/ShootFromShuriken.h"

#include "data/weapons/GunSpec.h"
#include "engine/scene/GameObject.h"
#include "framework/pools/ObjectPooler.h"
#include "weapons/guns/AccuracyModifier.h"
#include "weapons/guns/Gun.h"
#include "weapons/projectiles/ShurikenController.h"

#include <glm/gtc/quaternion.hpp>

namespace Grimhollow {

void ShootFromShuriken::Fire() {
    for (int i = 0; i < StarsPerThrow; ++i) {
        AutomaticShootingMechanism::Fire();
    }
}

void ShootFromShuriken::FireByEvent(EHand hand) {
    engine::Ray ray = accuracy->FireSingleShot(*_aimingCamera);
    glm::vec3 up = _aimingCamera->Up();
    for (int i = 0; i < StarsPerThrow; ++i) {
        // Indices 0, 1 and 2 give -15, 0 and 15 degrees. Subtracting 1 centres the fan only for
        // three stars.
        float degrees = FanDegrees * float(i - 1);
        _directions[i] = glm::angleAxis(glm::radians(degrees), up) * ray.direction;
    }
    // A list too short for the slot, such as three entries for the left hand, falls back to this
    // object's own position.
    std::size_t slot = hand == EHand::RightHand ? 0 : 3;
    glm::vec3 from =
        slot < _firePos.size() && _firePos[slot] ? _firePos[slot]->Position() : transform().Position();
    auto* pools = Tolvane::ObjectPooler::Instance();
    if (pools == nullptr) {
        return;
    }
    for (glm::vec3 direction : _directions) {
        auto* star =
            pools->SpawnFromPool<ShurikenController>(_bulletPrefabName, from, glm::quat(1, 0, 0, 0), true);
        if (star == nullptr) {
            continue;
        }
        star->transform().LookAt(from + direction);
        star->Setup(gunSpec().damage, direction, from, _targetMask, _impact, nullptr, gunSpec(),
                    _bloodEffect.Get());
    }
}

} // namespace Grimhollow
