/*
 * Sets the alive flag before publishing EntityChanged, so a receiver that asks IsAlive already
 * gets the new state.
 */
#include "framework/entities/InjectEntity.h"

#include "engine/reactive/MessageBroker.h"

namespace Tolvane {

void InjectEntity::OnEnabled() {
    isAlive_ = true;
    engine::MessageBroker::Publish(EntityChanged{engine::Ref<IEntity>(this)});
}

void InjectEntity::OnDisabled() {
    isAlive_ = false;
    engine::MessageBroker::Publish(EntityChanged{engine::Ref<IEntity>(this)});
}

} // namespace Tolvane
