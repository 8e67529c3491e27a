/*
 * Stops projectiles colliding with layers 12, 13 and 14; barrels are left out.
 */
#include "battle/explosives/ArsenalLayers.h"

#include "engine/physics/Physics.h"

namespace Grimhollow {

void ArsenalLayers::Configure() {
    for (int other : {Projectile, FireZone, Player}) {
        engine::Physics::IgnoreLayerCollision(Projectile, other);
    }
}

} // namespace Grimhollow
