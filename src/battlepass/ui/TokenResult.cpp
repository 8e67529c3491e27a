/*
 * Sums frame time while enabled, then deactivates its own object.
 */
#include "battlepass/ui/TokenResult.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Grimhollow {

void TokenResult::OnEnabled() {
    // Without this, a second showing would hide at its first update.
    timer = 0;
}

void TokenResult::OnUpdate() {
    timer += engine::Time::Delta();
    if (timer > ShownSeconds) {
        gameObject().SetActive(false);
    }
}

} // namespace Grimhollow
