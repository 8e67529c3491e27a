/*
 * Switches toggles on and off and keeps the members of a group exclusive. Clicks and code both end
 * in Toggle::Set, which has the group turn the others off, then updates its own state and check
 * mark, and raises its signal last. The group holds references in the order toggles joined and
 * changes them only through their public setter.
 */
#include "engine/widgets/Toggle.h"

#include "engine/widgets/ToggleGroup.h"

#include <algorithm>

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.Get() == group) {
        return;
    }
    if (group_) {
        group_->Remove(*this);
    }
    group_ = Ref<ToggleGroup>(group);
    if (group != nullptr) {
        group->Add(*this);
        // A toggle that joins while on wins over the one already on.
        if (isOn_) {
            group->TurnOthersOff(*this);
        }
    }
}

void Toggle::OnPointerClick(const PointerData&) {
    if (!IsInteractable()) {
        return;
    }
    // In a group that needs one toggle on, tapping the one that is on leaves it on.
    if (isOn_ && group_ && !group_->allowSwitchOff) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    if (graphic) {
        graphic->SetEnabled(isOn_);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) {
        return;
    }
    if (on && group_) {
        // The others go off through SetIsOn, so they raise their signals even when this change is
        // silent. While their handlers run, this toggle still reads as off.
        group_->TurnOthersOff(*this);
    }
    isOn_ = on;
    if (graphic) {
        graphic->SetEnabled(on);
    }
    if (notify) {
        onValueChanged.Emit(on);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : toggles_) {
        if (toggle && toggle->IsOn()) {
            return toggle.Get();
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    // Pays no heed to allowSwitchOff, which restricts clicks only. Handlers may change the list,
    // hence the copy.
    for (Ref<Toggle> toggle : std::vector<Ref<Toggle>>(toggles_)) {
        if (toggle) {
            toggle->SetIsOn(false);
        }
    }
}

void ToggleGroup::Add(Toggle& toggle) {
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    // Clears out references that have gone empty as well.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::TurnOthersOff(Toggle& toggle) {
    // A copy: a change handler may regroup toggles.
    for (Ref<Toggle> other : std::vector<Ref<Toggle>>(toggles_)) {
        if (other && other.Get() != &toggle && other->IsOn()) {
            other->SetIsOn(false);
        }
    }
}

} // namespace engine
