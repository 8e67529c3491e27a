#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace Grimhollow {

/// A thrown object of a boss (a barrel, a leg of ham): shots and blasts that meet it hurt it.
/// Only what the weapons call is declared so far.
class BossObject : public engine::Component {
public:
    int damageTaken = 0; ///< everything taken since it was made
    /// For the HUD's radar, kept each frame as a zombie keeps its own: whether it is in view, its unit
    /// direction in the camera's plane and the degrees that turn an upward arrow towards it; and whether
    /// it was shot down or has landed.
    bool isOnScreen = false;
    glm::vec3 dirOnScreen{0};
    float angle = 0;
    bool isDestroy = false;

    virtual void TakeDamage(int damage);
};

} // namespace Grimhollow
