/*
 * Gathers EntityChanged messages into entities_ and publishes them as one batch on the next frame
 * update. An entity disabled and enabled again between two updates takes one slot, and receivers
 * judge it by its state at the hand-over.
 */
#include "framework/entities/EntitySystem.h"

#include "engine/reactive/FrameStreams.h"
#include "engine/reactive/MessageBroker.h"
#include "framework/entities/ComponentSystem.h"

#include <algorithm>

namespace Tolvane {

EntitySystem::~EntitySystem() {
    subscriptions_.Dispose();
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void EntitySystem::Setup() {
    subscriptions_.Add(
        engine::MessageBroker::Receive<EntityChanged>().Subscribe([this](const EntityChanged& changed) {
            if (std::find(entities_.begin(), entities_.end(), changed.entity) == entities_.end()) {
                entities_.push_back(changed.entity);
            }
        }));
    subscriptions_.Add(engine::FrameStreams::EveryUpdate()
                           .Where([this](const std::int64_t&) { return !entities_.empty(); })
                           .Subscribe([this] { OnUpdate(); }));
}

void EntitySystem::SetupSystem(ComponentSystem& system) {
    system.Setup(*this);
}

void EntitySystem::OnUpdate() {
    // The list is moved out and cleared before publishing, so an entity announced while systems
    // handle the message lands in the next batch.
    EntitiesToSystem message{std::move(entities_)};
    entities_.clear();
    engine::MessageBroker::Publish(message);
}

} // namespace Tolvane
