#pragma once

namespace Grimhollow {

/// The animation family of a weapon, passed to the arm and weapon animators.
enum class WeaponType { Melee = 0, Ranged = 1 };

} // namespace Grimhollow
