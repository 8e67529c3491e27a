/*
 * Keeps a queue of pre-made objects whose front is the next to be handed out. Fill loads the
 * queue, Spawn rotates it, and DisableAll and Despawn leave its order alone. The object's
 * IPooledObject component, if it has one, is told of each spawn and return.
 */
#include "framework/pools/PoolRing.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "framework/pools/IPooledObject.h"

namespace Tolvane {
namespace {

// Only the first component that implements IPooledObject is found, so a second one on the same
// object is not told.
IPooledObject* PooledPart(engine::GameObject& object) {
    for (auto& component : object.Components()) {
        if (auto* pooled = dynamic_cast<IPooledObject*>(component.get())) {
            return pooled;
        }
    }
    return nullptr;
}

} // namespace

void PoolRing::Fill(const std::string& templatePath, int size, engine::Transform& parent) {
    for (int i = 0; i < size; ++i) {
        engine::GameObject* copy = nullptr;
        {
            // Built inactive, so that the copies' hooks wait for their first spawn.
            engine::World::BuildScope scope;
            copy = engine::World::Get().Instantiate(templatePath, &parent);
            if (copy != nullptr) {
                copy->SetActive(false);
            }
        }
        if (copy == nullptr) {
            engine::Log::Error("Pool template \"{}\" could not be made", templatePath);
            // One failed copy ends the filling, so the ring keeps the copies made so far and may
            // be smaller than size.
            return;
        }
        queue_.emplace_back(copy);
    }
}

engine::GameObject* PoolRing::Spawn(glm::vec3 position, glm::quat rotation, bool rotate) {
    while (!queue_.empty() && !queue_.front()) {
        queue_.pop_front(); // an object destroyed from outside leaves the ring
    }
    if (queue_.empty()) {
        return nullptr;
    }
    // With A, B, C queued, this takes A and the push below leaves B, C, A.
    engine::Ref<engine::GameObject> object = queue_.front();
    queue_.pop_front();
    object->SetActive(true);
    object->transform().SetPosition(position);
    if (rotate) {
        object->transform().SetRotation(rotation);
    }
    // The component is told last, so OnObjectSpawn finds the object active and in place. The
    // object is out of the queue meanwhile, so a spawn from inside that hook takes another object,
    // or gets null if none is left.
    if (IPooledObject* pooled = PooledPart(*object)) {
        pooled->OnObjectSpawn();
    }
    queue_.push_back(object);
    return object.Get();
}

void PoolRing::DisableAll() {
    for (auto& object : queue_) {
        if (!object) {
            continue;
        }
        object->SetActive(false);
        if (IPooledObject* pooled = PooledPart(*object)) {
            pooled->OnObjectDespawn();
        }
    }
}

void PoolRing::Despawn(const engine::GameObject& target) {
    for (auto& object : queue_) {
        // Objects are matched by address, so one that is not from this ring is ignored.
        if (object.Get() == &target) {
            if (IPooledObject* pooled = PooledPart(*object)) {
                pooled->OnObjectDespawn();
            }
        }
    }
}

} // namespace Tolvane
