#pragma once

namespace Grimhollow {

/// The weapon shop's view of a weapon.
enum class GunUpgradeState { Locked = 0, Unlockable = 1, Upgradable = 2, Unupgradeable = 3, Max = 4 };

} // namespace Grimhollow
