#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Graphic.h"
#include "lobby/shop/ItemSelector.h"

namespace Grimhollow {

/// Shows a card's mark while the shop's detail panel describes the card's gun, so that the list says
/// which gun the panel is about. It follows the selector rather than the card's toggle, because a tab
/// selects its gun without touching a card.
class SelectedCardMark : public engine::Component {
public:
    engine::Ref<ItemSelector> selector;
    engine::Ref<engine::Graphic> mark;
    int gunId = 0;

protected:
    void OnUpdate() override {
        if (selector && mark) {
            mark->SetEnabled(selector->selectedItem == gunId);
        }
    }
};

} // namespace Grimhollow
