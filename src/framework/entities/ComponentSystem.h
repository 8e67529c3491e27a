#pragma once

#include "engine/reactive/CompositeDisposable.h"
#include "framework/entities/IEntity.h"
#include "framework/systems/ISystem.h"

#include <cstdint>
#include <vector>

namespace Tolvane {

class EntitySystem;

/// Keeps the entities that carry every component its subclass needs and updates each once a frame.
/// An entity is matched again only when it is announced again.
class ComponentSystem : public ISystem {
public:
    ~ComponentSystem() override { subscriptions_.Dispose(); }

    bool IsReady() const override { return true; }
    /// Receives the entity service's hand-overs, then calls Setup().
    void Setup(EntitySystem& entitySystem);
    /// Subscribes Process to the per-frame stream.
    void Setup() override;
    virtual void Process(std::int64_t frame);

    const std::vector<engine::Ref<IEntity>>& Entities() const { return entities; }

protected:
    virtual void OnAdd(const engine::Ref<IEntity>& entity);
    virtual void OnRemove(const engine::Ref<IEntity>& entity);
    virtual bool HasGroup(IEntity& entity) = 0;
    virtual void OnUpdate(IEntity& entity) = 0;

    std::vector<engine::Ref<IEntity>> entities;

private:
    void ProcessEntities(const std::vector<engine::Ref<IEntity>>& announced);
    void OnEntity(const engine::Ref<IEntity>& entity);

    engine::CompositeDisposable subscriptions_;
};

/// A component system over the components Ts: an entity belongs when it has every one of them.
template <class... Ts>
class ComponentSystemOf : public ComponentSystem {
protected:
    virtual void Update(IEntity& entity, Ts&... components) = 0;

    bool HasGroup(IEntity& entity) override { return ((entity.GetComponent<Ts>() != nullptr) && ...); }
    void OnUpdate(IEntity& entity) override {
        if (HasGroup(entity)) {
            Update(entity, *entity.GetComponent<Ts>()...);
        }
    }
};

} // namespace Tolvane
