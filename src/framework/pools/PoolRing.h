#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

#include <deque>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace Tolvane {

/// One named pool: a fixed ring of pre-made objects. Spawning always takes the object handed out
/// longest ago and puts it at the back, whether or not it came back in the meantime, so a pool never
/// grows, never refuses, and its size is the number of such objects that can be in flight at once.
class PoolRing {
public:
    /// Makes `size` inactive copies of the prefab at `templatePath` under `parent`.
    void Fill(const std::string& templatePath, int size, engine::Transform& parent);

    engine::GameObject* Spawn(glm::vec3 position, glm::quat rotation, bool rotate);
    /// Deactivates every object, also those never spawned, and tells each pooled component.
    void DisableAll();
    /// Tells the pooled component of `object` that it was taken back; deactivates nothing.
    void Despawn(const engine::GameObject& object);
    const std::deque<engine::Ref<engine::GameObject>>& Objects() const { return queue_; }

private:
    std::deque<engine::Ref<engine::GameObject>> queue_;
};

} // namespace Tolvane
