#pragma once

#include "content/weapons/WeaponRackData.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace Grimhollow {
class Gun;
class Hand;
} // namespace Grimhollow

namespace content {

/// One weapon of the rack under `rack`, held by `hand` and aimed from `aimingCamera`; `arms` is the
/// arms model, whose meshes and bones the weapon shows and fires from.
Grimhollow::Gun& BuildWeapon(const WeaponEntry& entry, engine::Transform& rack, Grimhollow::Hand& hand,
                             engine::GameObject& arms, engine::Camera& aimingCamera);

} // namespace content
