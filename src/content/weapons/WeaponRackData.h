#pragma once

#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// One weapon of the rack as the designers describe it in assets/weapons/rack.json: what it is made
/// of, not what it fights with (its statistics come from the gun tables).
struct WeaponEntry {
    int gunId = 0;
    std::string name;
    std::string mechanism; ///< "hitscan", "melee", or one of the arsenal's kinds (ArsenalPrefabs::Knows)
    int weaponType = 1;    ///< animation family: 0 melee, 1 ranged
    int reloadType = 1;    ///< 0 none, 1 the whole clip, 2 bullet by bullet
    bool reloadByEvent = true;
    std::string armsModel; ///< the first-person arms holding this weapon
    std::string armsController;
    std::vector<std::string> renderers; ///< mesh objects of the arms model that show this weapon
    std::string muzzle;                 ///< the bone the muzzle hangs on
    glm::vec3 muzzleOffset{0};
    /// The dual pistols' left gun: the mesh object of the arms model and the bone it rides share this name.
    std::string leftGun;
    std::string shell;      ///< the picture of the spent case thrown out at each shot; none for a clean gun
    glm::vec3 shellPort{0}; ///< where cases leave, from the muzzle, in the weapon's frame
    /// The camera jolt of one shot, 0 to 1 of the camera shaker's full strength; 0.1 is a hard kick.
    float fireShake = 0;
    std::string shotSound;
    std::string idleSound;  ///< the engine or hum of a weapon that idles while in hand
    std::string raiseSound; ///< played as the weapon comes up in battle and in the lobby
    std::string emptySound; ///< the magazine ran dry; the chainsaw's wind-down
    std::string
        hitSound; ///< a swing's blow landing on a zombie; heard only when the swing's clip times the blow
    float attackRange = 4;
    bool hitByEvent = false;
    bool comboSwings = false;
    /// The swing clip's length in seconds at speed 1: when given, a swing plays once per attack.
    float swingSeconds = 0;
};

/// The rack in weapon id order; nothing (with the file and the reason logged) when the file is
/// missing or malformed.
std::optional<std::vector<WeaponEntry>> ReadWeaponRack(std::string_view resource);

} // namespace content
