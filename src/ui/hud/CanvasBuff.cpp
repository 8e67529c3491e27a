#include "ui/hud/CanvasBuff.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/UiImage.h"

namespace Grimhollow {

void CanvasBuff::ActiveShield(bool active) {
    // Called every frame of a battle: only a change touches the hierarchy.
    if (_imgEnergyShield && _imgEnergyShield->gameObject().ActiveSelf() != active) {
        _imgEnergyShield->gameObject().SetActive(active);
    }
}

} // namespace Grimhollow
