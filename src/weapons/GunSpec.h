#pragma once

#include "engine/scene/Component.h"

/// The statistics of a weapon at its current upgrade level.
class GunSpec : public engine::Component {
public:
    int gunId = 0;
};
