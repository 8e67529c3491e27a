#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The phases of one frame, in order. Engine systems (physics, animation, tweens, audio, drawing) hook
/// into them with World::AddPhaseHandler; game components use their own hooks.
enum class FramePhase {
    Input,       ///< platform events, before anything else sees the frame
    SceneLoads,  ///< asynchronous scene loads and prefab instantiations complete
    BeforeFixed, ///< before each physics step's OnFixedUpdate
    FixedStep,   ///< after OnFixedUpdate: the physics simulation step and its contacts
    Update,      ///< after OnUpdate and the routines: reactive per-frame streams, tweens
    Animation,   ///< animators, after game logic set their parameters
    LateUpdate,  ///< after OnLateUpdate: cameras follow, audio listener
    Render,      ///< drawing
    EndOfFrame,  ///< after end-of-frame routines and destruction: the save commits here
};

enum class LoadMode { Single, Additive };

/// Builds a scene or a prefab: creates objects with GameObject::Create while the world wires them.
/// Hooks run when the builder returns, so every link is in place before the first OnCreated.
using SceneBuilder = std::function<void()>;
using PrefabBuilder = std::function<GameObject&()>;

/// The process's objects and its frame loop. One instance, reached through World::Get().
class World {
public:
    static World& Get();
    /// Destroys every scene and object at once (quit hooks are not called); for tests and shutdown.
    static void Reset();

    /// One frame: `realNow` is the clock's monotonic seconds. Game time follows Time::Scale().
    void Step(double realNow);
    /// The longest game step a frame may take, in real seconds; longer stalls are cut to it.
    float maxFrameDelta = 0.1f;

    int AddPhaseHandler(FramePhase phase, std::function<void()> handler, int order = 0);
    void RemovePhaseHandler(int id);

    // Scenes. Index 0 is the first scene; -1 holds the objects kept across loads.
    void RegisterScene(int index, std::string name, SceneBuilder builder);
    bool HasScene(int index) const;
    /// Builds the scene on the next frame; `onLoaded` runs after its objects are created and enabled,
    /// before their first frame. Single mode unloads every other scene first.
    void LoadSceneAsync(int index, LoadMode mode, std::function<void()> onLoaded = {});
    /// Builds the scene now (boot and tests).
    Scene& LoadScene(int index, LoadMode mode);
    void UnloadSceneAsync(int index, std::function<void()> onUnloaded = {});
    Scene* FindScene(int index) const;
    std::vector<Scene*> LoadedScenes() const;
    /// Raised after a scene is loaded, following its onLoaded callback.
    Signal<Scene&> sceneLoaded;
    /// The scene that new root objects go into outside of a scene build.
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    Scene& ActiveScene();
    /// Moves a root object to the scene that survives loads.
    void KeepAcrossLoads(GameObject& object);

    // Prefabs by resource path.
    void RegisterPrefab(std::string path, PrefabBuilder builder);
    bool HasPrefab(std::string_view path) const;
    /// A new copy of the prefab, created and enabled when this returns; null (and a logged error) when
    /// no prefab has that path.
    GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    /// The same, completed at the next frame's scene-load phase.
    void InstantiateAsync(std::string path, Transform* parent, std::function<void(GameObject*)> onDone);

    /// Every component of type T in the loaded scenes, inactive ones only when asked. A snapshot.
    template <class T>
    std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        ForEachComponent(includeInactive, [&](Component& component) {
            if (auto* typed = dynamic_cast<T*>(&component)) {
                found.emplace_back(typed);
            }
        });
        return found;
    }
    template <class T>
    Ref<T> FindObjectOfType(bool includeInactive = false) const {
        Ref<T> found;
        ForEachComponent(includeInactive, [&](Component& component) {
            if (!found) {
                if (auto* typed = dynamic_cast<T*>(&component)) {
                    found = Ref<T>(typed);
                }
            }
        });
        return found;
    }
    /// A root or descendant by name, or null (first match, depth first).
    GameObject* FindObject(std::string_view name, bool includeInactive = false) const;
    void ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit) const;

    /// Application life: pause/resume (going to the background) and quit reach every active component.
    void SendApplicationPause(bool paused);
    void SendQuit();

    /// While a build scope is open, created objects wait to be activated until the outermost scope closes.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    /// Calls a hook, logging an escaping exception with the component's name; the frame goes on.
    static void Guard(const Component& component, const char* hook, const std::function<void()>& call);

    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

private:
    World();
    friend class GameObject;
    friend class Component;
    friend struct WorldAccess;
    std::unique_ptr<struct WorldImpl> impl_;
    Scene* activeScene_ = nullptr;
};

} // namespace engine
