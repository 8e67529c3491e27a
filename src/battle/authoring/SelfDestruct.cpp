/*
 * Schedules the destruction of its own object once, through a delayed call at start.
 */
#include "battle/authoring/SelfDestruct.h"

#include "engine/scene/GameObject.h"

namespace Grimhollow {

void SelfDestruct::OnStart() {
    if (selfdestruct_in != 0) {
        Invoke([this] { engine::GameObject::Destroy(gameObject()); }, selfdestruct_in);
    }
}

} // namespace Grimhollow
