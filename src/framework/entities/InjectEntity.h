#pragma once

#include "framework/entities/IEntity.h"

namespace Tolvane {

/// Marks its object as an entity: enabling and disabling it are announced on the message broker.
class InjectEntity : public IEntity {
public:
    bool IsAlive() const override { return isAlive_; }
    void SetIsAlive(bool alive) override { isAlive_ = alive; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool isAlive_ = false;
};

} // namespace Tolvane
