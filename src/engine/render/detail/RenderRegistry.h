#pragma once

#include <algorithm>
#include <vector>

namespace engine {
class MeshRenderer;
class Camera;
class Light;
class SpriteRenderer;
class LineRenderer;
class WorldUiRenderer;
} // namespace engine

namespace engine::detail {

/// The drawable components that are active and enabled, in the order they were enabled. Components
/// join on enable and leave on disable, so a frame walks only what can be seen and allocates nothing.
struct RenderRegistry {
    std::vector<MeshRenderer*> meshes;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<SpriteRenderer*> sprites;
    std::vector<LineRenderer*> lines;
    std::vector<WorldUiRenderer*> worldUi;

    static RenderRegistry& Get();

    template <class T>
    static void Add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) {
            list.push_back(item);
        }
    }
    template <class T>
    static void Remove(std::vector<T*>& list, T* item) {
        auto found = std::find(list.begin(), list.end(), item);
        if (found != list.end()) {
            list.erase(found);
        }
    }
};

} // namespace engine::detail
