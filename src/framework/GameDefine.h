#pragma once

/// The game's shared constants and enums.
namespace GameDefine {

enum class EGameMode { Normal = 0, Goldrush = 1 };

/// Body parts of a hit box, as flags so that a weak spot can stand for several.
enum EBodyPart {
    None = 0,
    Head = 2,
    LeftArm = 4,
    RightArm = 8,
    Hip = 16,
    Chest = 32,
    LeftLeg = 64,
    RightLeg = 128,
    Body = 252,
};

/// Physics layers (GameObject::layer).
namespace Layer {
inline constexpr int ROAD = 8;    ///< the ground zombies walk and cast their shadows on
inline constexpr int ZOMBIE = 10; ///< hit boxes on zombie bones
} // namespace Layer

} // namespace GameDefine
