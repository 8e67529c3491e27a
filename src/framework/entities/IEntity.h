#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace Tolvane {

/// A scene object taking part in the entity layer. Systems hold entities by Ref, so an entity destroyed
/// between two hand-overs reads as not alive instead of dangling.
class IEntity : public engine::Component {
public:
    virtual bool IsAlive() const = 0;
    virtual void SetIsAlive(bool alive) = 0;

    /// The entity's component of type T, or null.
    template <class T>
    T* GetComponent() const {
        return gameObject().GetComponent<T>();
    }
    template <class T>
    T& AddComponent() {
        return gameObject().AddComponent<T>();
    }
};

/// Announced when an entity is enabled or disabled.
struct EntityChanged {
    engine::Ref<IEntity> entity;
};

/// The entities announced since the last frame, handed to every component system at once.
struct EntitiesToSystem {
    std::vector<engine::Ref<IEntity>> entities;
};

/// An entity with its components; a plain record.
struct ComponentGroup {
    engine::Ref<IEntity> entity;
    std::vector<engine::Ref<engine::Component>> components;
};

} // namespace Tolvane
