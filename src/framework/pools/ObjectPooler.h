#pragma once

#include "framework/pools/PoolRing.h"
#include "framework/singletons/GlobalReference.h"

#include <map>
#include <string>
#include <vector>

namespace Tolvane {

/// The battle's named pools of projectiles, explosions, fire and boss objects, built on its first frame.
/// No pooled object is created or destroyed after that.
class ObjectPooler : public GlobalReference<ObjectPooler> {
public:
    struct Pool {
        std::string tag;
        std::string templatePath; ///< the prefab copied into the pool
        int size = 0;
    };
    std::vector<Pool> pools; ///< set by the scene

    /// The front object of the tag's ring, activated, moved and told; null when the tag has no pool.
    engine::GameObject* SpawnFromPool(const std::string& tag, glm::vec3 position, glm::quat rotation,
                                      bool isRotate);
    template <class T>
    T* SpawnFromPool(const std::string& tag, glm::vec3 position, glm::quat rotation, bool isRotate) {
        engine::GameObject* object = SpawnFromPool(tag, position, rotation, isRotate);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    /// Every object of the tag's pool, or null.
    const PoolRing* GetPoolFromTag(const std::string& tag) const;
    /// Every object of the three boss pools, in that order.
    std::vector<engine::Ref<engine::GameObject>> GetBossObjectFromPool() const;
    void DisableAllObjects();
    void Despawn(const std::string& poolName, const engine::GameObject& object);
    bool IsBuilt() const { return built_; }

protected:
    void OnStart() override;

private:
    std::vector<std::pair<std::string, PoolRing>> poolDictionary_; // in the order the pools were added
    bool built_ = false;
};

/// One pool of interface feedback texts, made as children of this object on its first frame.
class UIPooler : public engine::Component {
public:
    ObjectPooler::Pool pool;

    engine::GameObject* SpawnFromPool(const std::string& tag, glm::vec3 position, glm::quat rotation);
    void DisableAllObjects();
    void Despawn(const std::string& poolName, const engine::GameObject& object);

protected:
    void OnStart() override;

private:
    PoolRing ring_;
    bool built_ = false;
};

} // namespace Tolvane
