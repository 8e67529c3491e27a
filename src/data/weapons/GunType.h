#pragma once

namespace Grimhollow {

/// The loadout slot a weapon goes into.
enum class GunType { None = 0, Main = 1, Melee = 2, Special = 3, Heavy = 4 };

} // namespace Grimhollow
