#pragma once

#include "engine/scene/World.h"

#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;

/// The scene folder's internal door into the world loop: activation, enabling and the frame lists.
/// Not for use outside src/engine/scene.
struct WorldAccess {
    /// The subtree became active in the hierarchy: OnCreated for all, then OnEnabled for all.
    static void Activate(GameObject& root);
    /// The subtree left the active hierarchy: OnDisabled and routines stopped.
    static void Deactivate(GameObject& root);
    static void Enable(Component& component);
    static void Disable(Component& component);
    /// An object or component created while a build scope is open waits for the scope to close.
    static bool Building();
    static void DeferActivation(GameObject& object);
    static class Scene& CreationScene();
    static void QueueDestroy(GameObject& object);
    static void QueueDestroy(Component& component);

    // The frame's steps, in World.cpp.
    static void RunStarts();
    static void ProcessDestroys();
    static void ProcessSceneRequests();
    static void UnloadNow(class Scene& scene);
    static void DestroyNow(GameObject& object);
    template <class Hook>
    static void ForRunning(const char* name, Hook hook);
    static struct WorldImpl& State();
    static bool RunsBefore(const Component* a, const Component* b);
    static void Join(Component& component);
    static void Leave(Component& component);
    static void SweepRunning();
    static void CollectSubtree(GameObject& root, std::vector<Component*>& out);
    static void RunHandlers(FramePhase phase);
    static void FixedSteps();
    static Scene& BuildScene(int index, LoadMode mode);
    static GameObject* BuildPrefab(std::string_view path, Transform* parent);
};

} // namespace engine
