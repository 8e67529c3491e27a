/*
 * Gives a hit box its body part by looking up the name of its own object in a fixed table of
 * bones.
 */
#include "battle/zombie/ZombieBodyPart.h"

#include "engine/scene/GameObject.h"

#include <array>
#include <utility>

namespace Grimhollow {

Tolvane::GameDefine::EBodyPart ZombieBodyPart::PartOfBone(std::string_view bone) {
    using enum Tolvane::GameDefine::EBodyPart;
    // Upper and lower limb share a part, so "Elbow_L" gives LeftArm just as "Shoulder_L" does.
    // Names must match exactly, case included. The count is written out: another bone needs the 11
    // raised too.
    static constexpr std::array<std::pair<std::string_view, Tolvane::GameDefine::EBodyPart>, 11> parts{{
        {"Hips", Hip},
        {"Spine_02", Chest},
        {"Shoulder_L", LeftArm},
        {"Elbow_L", LeftArm},
        {"UpperLeg_L", LeftLeg},
        {"LowerLeg_L", LeftLeg},
        {"Shoulder_R", RightArm},
        {"Elbow_R", RightArm},
        {"UpperLeg_R", RightLeg},
        {"LowerLeg_R", RightLeg},
        {"Head", Head},
    }};
    for (auto& [name, part] : parts) {
        if (name == bone) {
            return part;
        }
    }
    return None;
}

void ZombieBodyPart::MappingParts() {
    if (auto part = PartOfBone(gameObject().name); part != Tolvane::GameDefine::EBodyPart::None) {
        _part = part;
    }
}

} // namespace Grimhollow
