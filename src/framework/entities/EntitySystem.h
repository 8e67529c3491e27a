#pragma once

#include "engine/reactive/CompositeDisposable.h"
#include "framework/entities/IEntity.h"
#include "framework/systems/ISystem.h"

#include <memory>
#include <vector>

namespace Tolvane {

class ComponentSystem;

/// Collects the entities announced during a frame and hands them, once a frame, to every component
/// system as one EntitiesToSystem message. A frame without announcements publishes nothing.
class EntitySystem : public ISystem {
public:
    EntitySystem() { instance_ = this; }
    ~EntitySystem() override;
    static EntitySystem* Instance() { return instance_; }

    void Setup() override;
    bool IsReady() const override { return true; }

    /// Makes a T and sets it up with this service; chains. The service owns its component systems.
    template <class T>
    EntitySystem& Install() {
        auto system = std::make_unique<T>();
        T& installed = *system;
        installed_.push_back(std::move(system));
        SetupSystem(installed);
        return *this;
    }

    /// The installed component system of class T, or null.
    template <class T>
    T* Get() const {
        for (auto& system : installed_) {
            if (auto* typed = dynamic_cast<T*>(system.get())) {
                return typed;
            }
        }
        return nullptr;
    }

private:
    void SetupSystem(ComponentSystem& system);
    void OnUpdate();

    static inline EntitySystem* instance_ = nullptr;
    // Announced since the last hand-over, each once, in order of first announcement.
    std::vector<engine::Ref<IEntity>> entities_;
    std::vector<std::unique_ptr<ComponentSystem>> installed_;
    engine::CompositeDisposable subscriptions_;
};

} // namespace Tolvane
