#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Clips the object's children (and the object's own graphics) to its rectangle, for drawing and touches.
class Mask : public Component {
public:
    /// false hides the mask's own graphic while still clipping, as for an invisible viewport.
    bool showMaskGraphic = true;
};

} // namespace engine
