#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <string>
#include <vector>

namespace Grimhollow {

/// Named pools of one kind of component. An object handed out goes back to its pool by deactivating
/// itself; the manager takes it back on its next frame, so nothing is destroyed while a battle runs.
template <class T>
class SpawnManager : public engine::Component {
public:
    struct Template {
        std::string name;       ///< what callers spawn it by
        std::string prefabPath; ///< the prefab copied for each new object
    };
    std::vector<Template> templates; ///< set by the scene

    struct Spawner {
        Template source;
        int limit = 0; ///< above 0, objects out at once; 0 or less, no cap
        engine::Ref<engine::Transform> parent;
        std::vector<engine::Ref<T>> actives;
        std::vector<engine::Ref<T>> pool; ///< a stack: the last returned goes out first
        int Count() const { return int(actives.size()); }
        bool isFull() const { return pool.empty(); }
    };
    std::map<std::string, Spawner, std::less<>> spawners;

    T* Spawn(const std::string& name) { return Spawn(name, glm::vec3(0), glm::quat(1, 0, 0, 0)); }

    virtual T* Spawn(const std::string& name, glm::vec3 position, glm::quat rotation) {
        Spawner* spawner = Find(name);
        return spawner != nullptr ? Take(*spawner, position, rotation) : nullptr;
    }

    /// Sets the cap and makes objects ahead of need until `num` exist.
    void Prepare(const std::string& name, int num, int limit) {
        Spawner* spawner = Find(name);
        if (spawner == nullptr) {
            return;
        }
        spawner->limit = limit;
        for (int made = int(spawner->actives.size() + spawner->pool.size()); made < num; ++made) {
            if (T* object = Make(*spawner, glm::vec3(0), glm::quat(1, 0, 0, 0))) {
                object->gameObject().SetActive(false);
                spawner->pool.emplace_back(object);
            }
        }
    }

    void GetActives(std::vector<T*>& actives) const {
        actives.clear();
        for (const auto& [name, spawner] : spawners) {
            for (const auto& object : spawner.actives) {
                if (object) {
                    actives.push_back(object.Get());
                }
            }
        }
    }

    int ActiveCount() const {
        int count = 0;
        for (const auto& [name, spawner] : spawners) {
            count += spawner.Count();
        }
        return count;
    }

    /// Everything out goes back at the next frame.
    void Cleanup() {
        for (auto& [name, spawner] : spawners) {
            for (auto& object : spawner.actives) {
                if (object) {
                    object->gameObject().SetActive(false);
                }
            }
        }
    }

protected:
    void OnUpdate() override {
        for (auto& [name, spawner] : spawners) {
            for (std::size_t at = spawner.actives.size(); at-- > 0;) {
                engine::Ref<T> object = spawner.actives[at];
                if (object && object->gameObject().ActiveSelf()) {
                    continue;
                }
                spawner.actives.erase(spawner.actives.begin() + std::ptrdiff_t(at));
                if (object) {
                    object->transform().SetParent(spawner.parent.Get(), true);
                    spawner.pool.push_back(object);
                }
            }
        }
    }

private:
    /// The template's spawner, made on its first use.
    Spawner* Find(const std::string& name) {
        if (auto found = spawners.find(name); found != spawners.end()) {
            return &found->second;
        }
        for (const Template& source : templates) {
            if (source.name == name) {
                return &(spawners[name] =
                             Spawner{source, 0, engine::Ref<engine::Transform>(transform()), {}, {}});
            }
        }
        engine::Log::Error("No name with {}", name);
        return nullptr;
    }

    T* Make(Spawner& spawner, glm::vec3 position, glm::quat rotation) {
        engine::GameObject* made =
            engine::World::Get().Instantiate(spawner.source.prefabPath, spawner.parent.Get());
        T* object = made != nullptr ? made->GetComponent<T>() : nullptr;
        if (object != nullptr) {
            made->transform().SetPositionAndRotation(position, rotation);
        }
        return object;
    }

    T* Take(Spawner& spawner, glm::vec3 position, glm::quat rotation) {
        if (spawner.limit > 0 && int(spawner.actives.size()) >= spawner.limit) {
            engine::Log::Error("Out of pool");
            return nullptr;
        }
        T* object = nullptr;
        while (object == nullptr && !spawner.pool.empty()) {
            object = spawner.pool.back().Get();
            spawner.pool.pop_back();
        }
        if (object != nullptr) {
            object->transform().SetPositionAndRotation(position, rotation);
        } else if ((object = Make(spawner, position, rotation)) == nullptr) {
            return nullptr;
        }
        spawner.actives.emplace_back(object);
        object->gameObject().SetActive(true);
        object->gameObject().name = spawner.source.name;
        return object;
    }
};

} // namespace Grimhollow
