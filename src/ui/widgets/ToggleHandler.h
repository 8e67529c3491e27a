#pragma once

#include "engine/widgets/PointerHandlers.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"

namespace Grimhollow {

/// A toggle inside a scrolling list: a short press flips it, a drag scrolls the list instead.
class ToggleHandler : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    engine::Ref<engine::Toggle> toggle;
    float clickThreshold = 0.3f; ///< seconds of game time; a longer press is not a click
    engine::Ref<engine::ScrollView> scrollRect;

    void OnPointerDown(const engine::PointerData& data) override;
    void OnPointerUp(const engine::PointerData& data) override;
    void OnBeginDrag(const engine::PointerData& data) override;
    void OnDrag(const engine::PointerData& data) override;
    void OnEndDrag(const engine::PointerData& data) override;

protected:
    void OnStart() override;

private:
    double clickStart_ = 0;
};

} // namespace Grimhollow
