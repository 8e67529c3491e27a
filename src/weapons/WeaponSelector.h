#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "weapons/Gun.h"

/// The player's weapon rack.
class WeaponSelector : public engine::Component {
public:
    /// The weapon in hand, or null.
    Gun* CurrentGun() const { return currentGun.Get(); }
    engine::Ref<Gun> currentGun;
};
