#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Tolvane {

/// The scene singleton of a game manager: one per loaded scene, reached through T::Instance().
/// The instance is the one created last; before any has been created (or after it went with its scene)
/// Instance() searches the loaded scenes for the first active T.
template <class T>
class GlobalReference : public engine::Component {
public:
    static T* Instance() {
        if (!Singleton()) {
            Singleton() = engine::World::Get().FindObjectOfType<T>();
        }
        return Singleton().Get();
    }
    /// Set and alive; no search.
    static bool IsInstanceValid() { return static_cast<bool>(Singleton()); }

protected:
    /// Overrides call this first.
    void OnCreated() override { Singleton() = engine::Ref<T>(static_cast<T*>(this)); }

private:
    static engine::Ref<T>& Singleton() {
        static engine::Ref<T> singleton;
        return singleton;
    }
};

} // namespace Tolvane
