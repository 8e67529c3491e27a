#pragma once

#include "engine/core/Signal.h"
#include "engine/widgets/Selectable.h"

namespace engine {

class ToggleGroup;

/// An on/off control. Setting it from code raises `onValueChanged` as a click does. In a group, turning
/// one on first turns the others off, so the old toggle's off is heard before the new one's on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Signal<bool> onValueChanged;
    /// Shown while on (the check mark).
    Ref<Graphic> graphic;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_.Get(); }

    void OnPointerClick(const PointerData&) override;

protected:
    void OnEnabled() override;
    void OnDestroyed() override { SetGroup(nullptr); }

private:
    void Set(bool on, bool notify);
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

} // namespace engine
