#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Grimhollow {

/// The gun id of the weapon shop's selected card; tells every card when it changes.
class ItemSelector : public engine::Component {
public:
    int selectedItem = 0; ///< 0 until a card is selected
    engine::Signal<> OnChangedItem;

    /// Selecting the id already selected raises nothing.
    void SelectItem(int gunId) {
        if (gunId == selectedItem) {
            return;
        }
        selectedItem = gunId;
        OnChangedItem.Emit();
    }
};

} // namespace Grimhollow
