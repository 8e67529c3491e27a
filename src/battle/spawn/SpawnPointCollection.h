#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace Grimhollow {

/// A place a boss stands, with the normal spawn points it blocks while it stands there.
struct BossPointType {
    engine::Ref<engine::Transform> point;
    std::vector<engine::Ref<engine::Transform>> conflictTranforms;
    bool isInHole = false;
};

/// The spawn points of an environment scene. On the scene's first frame it hands them to the spawner,
/// which builds the wave's spawn list from them.
class SpawnPointCollection : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    std::vector<BossPointType> spawnPointsBoss;
    std::vector<engine::Ref<engine::Transform>> spawnPointsBossMove;

protected:
    void OnStart() override;
};

} // namespace Grimhollow
