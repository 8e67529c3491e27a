/*
 * Destroys the whole object, not just this component, on creation.
 */
#include "battle/authoring/AutoDestroy.h"

#include "engine/scene/GameObject.h"

namespace Grimhollow {

void AutoDestroy::OnCreated() {
    engine::GameObject::Destroy(gameObject());
}

} // namespace Grimhollow
