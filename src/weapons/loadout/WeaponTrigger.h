#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Grimhollow {

class WeaponSelector;

/// The bridge from the HUD's shoot and reload buttons (and the keys that press them) to the weapon in
/// hand. A paused battle releases the trigger.
class WeaponTrigger : public engine::Component {
public:
    engine::Ref<WeaponSelector> selector;

    void OnShootButtonDown();
    void OnShootButtonUp();
    void StopTrigger() { OnShootButtonUp(); }
    void OnReloadButtonClick();

protected:
    void OnStart() override;
};

} // namespace Grimhollow
