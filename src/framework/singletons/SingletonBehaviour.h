/*
 * Keeps one T per template instantiation in a function-local static Ref, which OnCreated claims
 * through InitSingleton; a subclass puts its own start-up in Init.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Tolvane {

/// A singleton kept across scene loads; a later duplicate destroys its own object.
template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static T* Instance() { return Slot().Get(); }
    // Replaces the slot directly, with no duplicate check, no KeepAcrossLoads and no Init.
    static void SetInstance(T* instance) { Slot() = engine::Ref<T>(instance); }

protected:
    void OnCreated() override { InitSingleton(); }
    virtual void Init() {}

    void InitSingleton() {
        if (Slot() && Slot().Get() != this) {
            engine::GameObject::Destroy(gameObject());
            return;
        }
        Slot() = engine::Ref<T>(static_cast<T*>(this));
        engine::World::Get().KeepAcrossLoads(gameObject());
        // Runs last, so Instance() already returns this object; a duplicate has returned before
        // this point.
        Init();
    }

private:
    static engine::Ref<T>& Slot() {
        static engine::Ref<T> instance;
        return instance;
    }
};

} // namespace Tolvane
