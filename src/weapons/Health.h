#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Grimhollow {

/// Hit points. Only what the screens read is declared here so far.
class Health : public engine::Component {
public:
    int originalHealthPoint = 100;
    int healthPointPercent = 100;
    int healthPointValue = 100;
    engine::Signal<> OnValueChanged;

    int MaxHealthPoint() const { return originalHealthPoint * healthPointPercent / 100; }
    bool IsFullHealth() const { return healthPointValue == MaxHealthPoint(); }
};

} // namespace Grimhollow
