#pragma once

namespace Tolvane {

/// Told when a pool hands the object out and when it takes it back.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual void OnObjectSpawn() = 0;
    virtual void OnObjectDespawn() = 0;
};

} // namespace Tolvane
