/*
 * Settles which object holds a key when it is created, using one registry shared by all Immortal
 * objects.
 */
#include "framework/singletons/Immortal.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Tolvane {

std::map<std::string, engine::Ref<Immortal>>& Immortal::Registry() {
    static std::map<std::string, engine::Ref<Immortal>> registry;
    return registry;
}

void Immortal::OnCreated() {
    // Looking up a new key inserts an empty Ref, and the reference lets the assignment below fill
    // that same slot.
    engine::Ref<Immortal>& holder = Registry()[key];
    if (holder && holder.Get() != this) {
        gameObject().SetActive(false);
        engine::GameObject::Destroy(gameObject());
        return;
    }
    holder = engine::Ref<Immortal>(this);
    engine::World::Get().KeepAcrossLoads(gameObject()); // its whole root goes
}

} // namespace Tolvane
