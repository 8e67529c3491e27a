/*
 * Builds the object tree, attaches components and delivers events to them. While a scene or prefab
 * is being built, activation is deferred so that hooks do not run on half-wired objects; otherwise
 * it happens inside the call. Events and physics messages go through one shared loop that picks
 * the components allowed to receive them.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldAccess.h"

namespace engine {

// The Transform skips Attach, so its owner and type are set by hand and no activation is
// triggered. It is the first entry in components_, which owns it; transform_ is only a shortcut.
GameObject::GameObject(std::string objectName, Scene& scene) : scene_(&scene) {
    name = std::move(objectName);
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->owner_ = this;
    transform->type_ = typeid(Transform);
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then components, so that nothing outlives what it hangs from.
    children_.clear();
    components_.clear();
}

GameObject& GameObject::Create(std::string name) {
    Scene& scene = WorldAccess::CreationScene();
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject& ref = *object;
    scene.roots_.push_back(std::move(object));
    if (WorldAccess::Building()) {
        WorldAccess::DeferActivation(ref);
    }
    return ref;
}

// The object starts as a scene root, and SetParent then moves it under the parent.
GameObject& GameObject::Create(std::string name, Transform& parent) {
    GameObject& object = Create(std::move(name));
    object.transform().SetParent(&parent, false);
    return object;
}

void GameObject::Destroy(GameObject& object) {
    WorldAccess::QueueDestroy(object);
}
void GameObject::Destroy(Component& component) {
    WorldAccess::QueueDestroy(component);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (!object->activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Under an inactive parent the object's effective state does not change, so only its own flag
    // is stored and no hooks run.
    bool parentActive = parent_ == nullptr || parent_->ActiveInHierarchy();
    // Set before the calls below, because ActiveInHierarchy reads this flag and hooks may ask for
    // it.
    activeSelf_ = active;
    if (!parentActive) {
        return;
    }
    if (!active) {
        WorldAccess::Deactivate(*this);
    } else if (WorldAccess::Building()) {
        WorldAccess::DeferActivation(*this);
    } else {
        WorldAccess::Activate(*this);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, std::type_index type) {
    Component& ref = *component;
    // Owner, type and order must be in place before activation, since hooks can reach the object
    // through them. The order is copied here, so a later ExecutionOrder::Set does not alter this
    // value.
    ref.owner_ = this;
    ref.type_ = type;
    ref.order_ = ExecutionOrder::Get(type);
    components_.push_back(std::move(component));
    if (WorldAccess::Building()) {
        WorldAccess::DeferActivation(*this);
    } else if (ActiveInHierarchy()) {
        WorldAccess::Activate(*this);
    }
}

// Takes the hook's name for Guard and the call to make on each component that qualifies.
template <class Call>
void GameObject::SendToComponents(const char* hook, Call&& call) {
    if (!ActiveInHierarchy()) {
        return;
    }
    // By index: a handler may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The pointer stays good if a handler grows components_, because the vector holds
        // unique_ptrs and only those move. The size is read again on each turn, so a component
        // added midway can receive the same message.
        Component* component = components_[i].get();
        // Checked just before each call, so a component that an earlier handler marked for
        // destruction is skipped.
        if (component->enabledHookRan_ && !component->destroying_) {
            World::Guard(*component, hook, [&] { call(*component); });
        }
    }
}

void GameObject::SendEvent(std::string_view eventName, int argument) {
    SendToComponents("OnEvent", [&](Component& component) {
        for (std::size_t i = 0; i < component.events_.size(); ++i) {
            if (component.events_[i].name == eventName) {
                // Called through a copy: the handler may register another event, which can
                // reallocate events_ and destroy the function while it runs.
                auto handler = component.events_[i].handler;
                handler(argument);
            }
        }
    });
}

void GameObject::SendTriggerEnter(Collider& other) {
    SendToComponents("OnTriggerEnter", [&](Component& component) { component.OnTriggerEnter(other); });
}
void GameObject::SendTriggerStay(Collider& other) {
    SendToComponents("OnTriggerStay", [&](Component& component) { component.OnTriggerStay(other); });
}
void GameObject::SendTriggerExit(Collider& other) {
    SendToComponents("OnTriggerExit", [&](Component& component) { component.OnTriggerExit(other); });
}
void GameObject::SendCollisionEnter(const Collision& collision) {
    SendToComponents("OnCollisionEnter",
                     [&](Component& component) { component.OnCollisionEnter(collision); });
}
void GameObject::SendParticleCollision(GameObject& other) {
    SendToComponents("OnParticleCollision",
                     [&](Component& component) { component.OnParticleCollision(other); });
}

} // namespace engine
