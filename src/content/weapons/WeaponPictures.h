#pragma once

#include "engine/widgets/Sprite.h"

#include <string>

namespace content {

struct WeaponEntry;

/// The shop's picture of gun `gunId`, drawn from its model by the asset generator ("<weapon>_picture.png",
/// the weapon named by its arms model in the rack); an empty sprite, with the reason logged, when the gun
/// is not in the rack or the picture is missing.
engine::Sprite WeaponPicture(int gunId);

/// The file of the picture of the rack's weapon `entry`, or "" when its arms model is not named after it.
std::string WeaponPictureFile(const WeaponEntry& entry);

/// The weapon-alone model of gun `gunId` ("<weapon>.glb", named by its arms model in the rack), or "" when
/// the gun is not in the rack.
std::string WeaponModelFile(int gunId);

} // namespace content
