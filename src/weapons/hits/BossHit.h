#pragma once

#include "weapons/mechanism/ShootingMechanism.h"

namespace engine {
class GameObject;
}

namespace Grimhollow {

/// Hurts the boss's thrown object and weak spot on `target` itself, each when present. Every weapon
/// that meets something calls it on each contact, body part or not.
void HurtBossTargets(engine::GameObject& target, int damage);

/// What a ray's hit does besides hurting a zombie: a barrel on the impact's target bursts, and a
/// boss's object or weak spot on the hit collider takes `damage`.
void StrikeObjects(const ShootingMechanism::Impact& impact, int damage);

} // namespace Grimhollow
