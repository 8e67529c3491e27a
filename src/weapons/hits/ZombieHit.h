#pragma once

#include "weapons/mechanism/ShootingMechanism.h"

namespace Grimhollow {

/// Fills `impact` from a ray hit: the hit, and the zombie's root when the collider belongs to one
/// (else the collider's own transform). True when it belongs to a zombie.
bool AimImpact(ShootingMechanism::Impact& impact, const engine::RaycastHit& hit);

/// Hurts the zombie of `impact` on the hit box met, and reports a kill to the streak. Only a live
/// zombie that walks and is animated, hit on a hit box, is hurt; returns its health then, else null.
ZombieHealth* HurtZombie(ShootingMechanism& weapon, ShootingMechanism::Impact& impact, int damage,
                         bool isNoDie);

} // namespace Grimhollow
