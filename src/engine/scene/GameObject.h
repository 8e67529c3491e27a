#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Scene;

/// A node of a scene: a name, a layer, a tag, an active flag, a Transform and components.
/// Scenes own their root objects, objects own their children and components. Destroy is deferred to
/// the end of the frame; until then the object still works, and afterwards every Ref to it tests false.
class GameObject final : public Object {
public:
    /// A new active object at the root of the scene being built (or of the active scene).
    static GameObject& Create(std::string name);
    /// A new active object under `parent`, with an identity local pose.
    static GameObject& Create(std::string name, Transform& parent);
    ~GameObject() override;

    /// Destroys at the end of the frame (children too). Safe to call twice, and from any hook.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    bool IsDestroying() const { return destroying_; }

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    /// Activation runs OnCreated (first time) and OnEnabled, deactivation OnDisabled and stops routines,
    /// through the whole subtree, inside this call.
    void SetActive(bool active);

    int layer = 0; ///< 0 to 31; physics and cameras filter by it.
    std::string tag;
    bool CompareTag(std::string_view other) const { return tag == other; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T& ref = *component;
        Attach(std::move(component), typeid(T));
        return ref;
    }

    /// The first component of type T (or derived from it), or null.
    template <class T>
    T* GetComponent() const {
        for (auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get());
                found != nullptr && !component->destroying_) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get());
                found != nullptr && !component->destroying_) {
                out.push_back(found);
            }
        }
    }
    /// Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Visit(includeInactive, [&](const GameObject& object) {
            if (found == nullptr) {
                found = object.GetComponent<T>();
            }
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Visit(includeInactive, [&](const GameObject& object) {
            object.GetComponents(out);
            return true;
        });
        return out;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object != nullptr; object = object->Parent()) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Sends a named event, with an optional int, to every component of this object that listens for it.
    void SendEvent(std::string_view name, int argument = 0);
    /// Physics, particles and the app call these; each reaches the enabled components of an active object.
    void SendTriggerEnter(Collider& other);
    void SendTriggerStay(Collider& other);
    void SendTriggerExit(Collider& other);
    void SendCollisionEnter(const Collision& collision);
    void SendParticleCollision(GameObject& other);

    /// Calls `visit` on this object and its descendants, depth first, while it returns true.
    /// Inactive subtrees are skipped unless `includeInactive`.
    template <class F>
    bool Visit(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeSelf_) {
            return true;
        }
        if (!visit(*this)) {
            return false;
        }
        for (auto& child : children_) {
            if (!child->Visit(includeInactive, visit)) {
                return false;
            }
        }
        return true;
    }

private:
    friend class Transform;
    friend class World;
    friend struct WorldAccess;
    friend class Scene;

    GameObject(std::string name, Scene& scene);
    void Attach(std::unique_ptr<Component> component, std::type_index type);
    template <class Call>
    void SendToComponents(const char* hook, Call&& call);

    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    bool activeSelf_ = true;
    bool destroying_ = false;
};

} // namespace engine
