#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class UiImage;
}

namespace Grimhollow {

/// The full-screen overlay of the player's buffs: an energy tint round the edges of the view while the
/// divine shield keeps the player from harm.
class CanvasBuff : public engine::Component {
public:
    engine::Ref<engine::UiImage> _imgEnergyShield;

    void ActiveShield(bool active);
};

} // namespace Grimhollow
