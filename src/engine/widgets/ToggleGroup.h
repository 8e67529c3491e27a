#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on (exactly one once any is, unless switching off is allowed).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

    // Called by Toggle.
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    /// Turns every other toggle off, raising each one's change, before `toggle` itself turns on.
    void TurnOthersOff(Toggle& toggle);

private:
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine
