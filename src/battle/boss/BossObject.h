#pragma once

#include "engine/scene/Component.h"

namespace Grimhollow {

/// A thrown object of a boss (a barrel, a leg of ham): shots and blasts that meet it hurt it.
/// Only what the weapons call is declared so far.
class BossObject : public engine::Component {
public:
    int damageTaken = 0; ///< everything taken since it was made

    virtual void TakeDamage(int damage);
};

} // namespace Grimhollow
