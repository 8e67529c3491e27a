#pragma once

#include "engine/widgets/Sprite.h"

namespace content {

/// The shop's picture of gun `gunId`, drawn from its model by the asset generator ("<weapon>_picture.png",
/// the weapon named by its arms model in the rack); an empty sprite, with the reason logged, when the gun
/// is not in the rack or the picture is missing.
engine::Sprite WeaponPicture(int gunId);

} // namespace content
