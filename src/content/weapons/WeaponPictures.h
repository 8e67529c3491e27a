#pragma once

#include "engine/widgets/Sprite.h"

#include <string>

namespace content {

/// The shop's picture of gun `gunId`, drawn from its model by the asset generator ("<weapon>_picture.png",
/// the weapon named by its arms model in the rack); an empty sprite, with the reason logged, when the gun
/// is not in the rack or the picture is missing.
engine::Sprite WeaponPicture(int gunId);

/// The weapon-alone model of gun `gunId` ("<weapon>.glb", named by its arms model in the rack), or "" when
/// the gun is not in the rack.
std::string WeaponModelFile(int gunId);

} // namespace content
