#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Grimhollow {

/// A normal spawn point. Its local scale sizes the scatter (x across, z along its forward direction);
/// the integer part of its y scale is the entrance animation.
class SpawnPointControl : public engine::Component {
public:
    int _spawnPointNumber = 0;
    /// The exit a goldrush zombie walks to.
    engine::Ref<engine::Transform> _destination;

    int SpawnPointNumber() const { return _spawnPointNumber; }
    engine::Transform* Destination() const { return _destination ? _destination.Get() : nullptr; }
};

} // namespace Grimhollow
