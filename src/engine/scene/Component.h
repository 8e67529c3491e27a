#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

/// Behaviour attached to a GameObject. The world calls its hooks; the game overrides the ones it needs.
///
/// Order of hooks: OnCreated and OnEnabled run inside the activation that causes them, after the whole
/// prefab is wired. OnStart runs once, on a later frame, before the first OnUpdate, and never while the
/// component is disabled. Hooks of components of an inactive object never run.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool IsEnabled() const { return enabled_; }
    /// Runs OnEnabled/OnDisabled at once when the object is active.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Starts a routine owned by this component: it stops when the component is destroyed or its
    /// object deactivated. The routine's first step has already run when this returns.
    RoutineHandle Run(Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllRoutines();

    /// Calls `action` after `delay` seconds of game time, on this component's behalf.
    RoutineHandle Invoke(std::function<void()> action, float delay);
    /// Calls `action` after `delay` and then every `period` seconds of game time.
    RoutineHandle InvokeRepeating(std::function<void()> action, float delay, float period);

    /// The class's name without namespace, for logs.
    std::string_view TypeName() const;
    /// Lower runs first within a phase; set per class with ExecutionOrder::Set<T>.
    int Order() const { return order_; }

protected:
    Component() = default;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// Only when a dynamic body takes part.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    /// A particle of a system on `other` (or of this object's system) hit something.
    virtual void OnParticleCollision(GameObject& /*other*/) {}

    /// Registers a handler for a named event sent to the object (animation events, messages).
    /// The int is the event's optional argument, 0 when it has none.
    void OnEvent(std::string name, std::function<void(int)> handler);

private:
    friend class GameObject;
    friend class World;
    friend struct WorldAccess;

    struct EventHandler {
        std::string name;
        std::function<void(int)> handler;
    };

    GameObject* owner_ = nullptr;
    std::type_index type_ = typeid(void);
    std::uint64_t sequence_ = 0;
    int order_ = 0;
    bool enabled_ = true;
    bool created_ = false; // OnCreated has run
    bool enabledHookRan_ = false;
    bool started_ = false; // OnStart has run
    bool destroying_ = false;
    std::vector<EventHandler> events_;
};

/// Per-class execution order: lower runs first in every phase; equal orders run in creation order.
class ExecutionOrder {
public:
    template <class T>
    static void Set(int order) {
        Set(typeid(T), order);
    }
    static void Set(std::type_index type, int order);
    static int Get(std::type_index type);
};

} // namespace engine
