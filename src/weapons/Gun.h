#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "weapons/GunSpec.h"

/// One weapon of the player's rack.
class Gun : public engine::Component {
public:
    engine::Ref<GunSpec> spec;
};
