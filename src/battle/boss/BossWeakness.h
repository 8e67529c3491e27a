#pragma once

#include "engine/scene/Component.h"

namespace Grimhollow {

/// A weak spot on a boss's body that weapons hurt directly.
/// Only what the weapons call is declared so far.
class BossWeakness : public engine::Component {
public:
    int damageTaken = 0; ///< everything taken since it was made

    virtual void TakeDamage(int damage);
};

} // namespace Grimhollow
