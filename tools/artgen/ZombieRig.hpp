#pragma once
#include "Rig.hpp"
#include "Zombie.hpp"

namespace artgen {

/// The one zombie skeleton: every body has these joints in this order, only the lengths differ.
enum ZombieJoint {
    Root,
    Hips,
    Spine01,
    Spine02,
    Spine03,
    Neck,
    Head,
    ShoulderL,
    ElbowL,
    HandL,
    ShoulderR,
    ElbowR,
    HandR,
    UpperLegL,
    LowerLegL,
    FootL,
    UpperLegR,
    LowerLegR,
    FootR
};

/// Degrees the arms hang out from vertical in the bind pose: wide enough that the armpits do not melt
/// into the chest, close enough that the shoulders deform little in the common poses.
constexpr float kArmSpread = 38.0f;

/// Heads are drawn larger than life so faces read at a distance.
constexpr float kCartoonHead = 1.18f;

Rig MakeZombieRig(const BodyShape& shape);
/// The arm's bind direction, side +1 for the left (+X) arm.
glm::vec3 ArmDirection(int side);
/// Adds every clip the zombie animator plays.
void AddZombieClips(Model& model, const Rig& rig, const ZombieKind& kind);

} // namespace artgen
