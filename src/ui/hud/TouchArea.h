#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerHandlers.h"

namespace Grimhollow {

/// The HUD's full-screen touch area, under every button: a drag anywhere the buttons do not cover turns
/// the player's view through the player's touch look.
class TouchArea : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
public:
    void OnBeginDrag(const engine::PointerData& data) override;
    void OnDrag(const engine::PointerData& data) override;
};

} // namespace Grimhollow
