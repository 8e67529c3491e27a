/*
 * Builds named rings of pooled objects at start and routes spawn, despawn and disable calls to
 * them by tag. ObjectPooler keeps a list of rings, each under its own holder object, while
 * UIPooler has a single ring directly under itself. Which object is handed out, and what it is
 * told, is decided in PoolRing.
 */
#include "framework/pools/ObjectPooler.h"

#include "engine/core/Log.h"

namespace Tolvane {

void ObjectPooler::OnStart() {
    for (const Pool& pool : pools) {
        auto duplicate = std::find_if(poolDictionary_.begin(), poolDictionary_.end(),
                                      [&](const auto& entry) { return entry.first == pool.tag; });
        // The first pool listed under a tag wins. A second is skipped before its holder is
        // created, so it leaves no empty object in the scene.
        if (duplicate != poolDictionary_.end()) {
            engine::Log::Error("Pool tag \"{}\" is listed twice", pool.tag);
            continue;
        }
        auto& holder = engine::GameObject::Create(pool.tag, transform());
        PoolRing ring;
        ring.Fill(pool.templatePath, pool.size, holder.transform());
        poolDictionary_.emplace_back(pool.tag, std::move(ring));
    }
    built_ = true;
}

engine::GameObject* ObjectPooler::SpawnFromPool(const std::string& tag, glm::vec3 position,
                                                glm::quat rotation, bool isRotate) {
    for (auto& [name, ring] : poolDictionary_) {
        if (name == tag) {
            return ring.Spawn(position, rotation, isRotate);
        }
    }
    // An unknown tag ends here, and so does any call made before OnStart, when the list is still
    // empty.
    return nullptr;
}

const PoolRing* ObjectPooler::GetPoolFromTag(const std::string& tag) const {
    for (auto& [name, ring] : poolDictionary_) {
        if (name == tag) {
            // The pointer leads into poolDictionary_, which grows only in OnStart; one taken while
            // pools are still being added could be left dangling by the next addition.
            return &ring;
        }
    }
    return nullptr;
}

std::vector<engine::Ref<engine::GameObject>> ObjectPooler::GetBossObjectFromPool() const {
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (const char* tag : {"BossExplosiveBarrel", "BossHamLegHasBarrel", "BossHamLegNormal"}) {
        if (const PoolRing* ring = GetPoolFromTag(tag)) {
            // The Refs are copied, so later spawns that reorder a ring do not change the returned
            // list. A missing pool is logged and the remaining tags are still collected.
            objects.insert(objects.end(), ring->Objects().begin(), ring->Objects().end());
        } else {
            engine::Log::Error("The boss pool \"{}\" is missing", tag);
        }
    }
    return objects;
}

void ObjectPooler::DisableAllObjects() {
    for (auto& [name, ring] : poolDictionary_) {
        ring.DisableAll();
    }
}

void ObjectPooler::Despawn(const std::string& poolName, const engine::GameObject& object) {
    for (auto& [name, ring] : poolDictionary_) {
        if (name == poolName) {
            ring.Despawn(object);
        }
    }
}

void UIPooler::OnStart() {
    ring_.Fill(pool.templatePath, pool.size, transform());
    built_ = true;
}

engine::GameObject* UIPooler::SpawnFromPool(const std::string& tag, glm::vec3 position, glm::quat rotation) {
    // The rotation is always applied here, unlike in ObjectPooler, where the caller chooses.
    return built_ && tag == pool.tag ? ring_.Spawn(position, rotation, true) : nullptr;
}

void UIPooler::DisableAllObjects() {
    ring_.DisableAll();
}

void UIPooler::Despawn(const std::string& poolName, const engine::GameObject& object) {
    if (poolName == pool.tag) {
        ring_.Despawn(object);
    }
}

} // namespace Tolvane
