/*
 * Returns the pooled blast to rest: the base reset runs first, then the collider goes off and the
 * position returns to the origin.
 */
#include "battle/explosives/ExplosiveZone.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace Grimhollow {

void ExplosiveZone::Reset(ResetMode mode) {
    Explosive::Reset(mode);
    if (explosiveCollider) {
        explosiveCollider->SetEnabled(false);
    }
    transform().SetPosition({0, 0, 0});
}

} // namespace Grimhollow
