#pragma once

#include "data/weapons/GunType.h"
#include "framework/context/ContextProperty.h"

namespace Grimhollow::Loadout {

/// The saved slot of a gun type and the slot's gun to return to after a trial; null outside 1..4.
Tolvane::ContextProperty<int>* Equipped(GunType type);
Tolvane::ContextProperty<int>* Previous(GunType type);
bool IsEquipped(int gunId);

} // namespace Grimhollow::Loadout
