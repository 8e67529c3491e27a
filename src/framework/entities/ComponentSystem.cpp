/*
 * Turns entity announcements into a membership list and walks that list once a frame. The Setup
 * that takes an EntitySystem subscribes to EntitiesToSystem and then runs the plain Setup, so
 * hand-overs and frame ticks both arrive through subscriptions_. Membership changes only in
 * OnEntity, by way of OnAdd and OnRemove.
 */
#include "framework/entities/ComponentSystem.h"

#include "engine/reactive/FrameStreams.h"
#include "engine/reactive/MessageBroker.h"

#include <algorithm>

namespace Tolvane {

void ComponentSystem::Setup(EntitySystem&) {
    subscriptions_.Add(engine::MessageBroker::Receive<EntitiesToSystem>().Subscribe(
        [this](const EntitiesToSystem& message) { ProcessEntities(message.entities); }));
    Setup();
}

void ComponentSystem::Setup() {
    subscriptions_.Add(
        engine::FrameStreams::EveryUpdate().Subscribe([this](std::int64_t frame) { Process(frame); }));
}

void ComponentSystem::ProcessEntities(const std::vector<engine::Ref<IEntity>>& announced) {
    for (const auto& entity : announced) {
        OnEntity(entity);
    }
}

void ComponentSystem::OnEntity(const engine::Ref<IEntity>& entity) {
    bool member = std::find(entities.begin(), entities.end(), entity) != entities.end();
    // A null Ref makes alive false, and both branches below test alive before HasGroup, so a
    // destroyed entity is not dereferenced. The member test keeps a repeatedly announced entity in
    // the list once.
    bool alive = entity && entity->IsAlive();
    if (alive && !member && HasGroup(*entity)) {
        OnAdd(entity);
    } else if (member && (!alive || !HasGroup(*entity))) {
        OnRemove(entity);
    }
}

void ComponentSystem::OnAdd(const engine::Ref<IEntity>& entity) {
    entities.push_back(entity);
}

void ComponentSystem::OnRemove(const engine::Ref<IEntity>& entity) {
    std::erase(entities, entity);
}

void ComponentSystem::Process(std::int64_t) {
    // A copy, since an update may announce entities; one destroyed since its announcement is passed by.
    auto current = entities;
    for (auto& entity : current) {
        if (entity) {
            OnUpdate(*entity);
        }
    }
}

} // namespace Tolvane
