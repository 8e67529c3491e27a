#pragma once

#include "content/weapons/WeaponRackData.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class AudioSource;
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

/// A sound of a weapon on `object`, from the generated sound `resource`; nothing for an empty name.
engine::Ref<engine::AudioSource> AddSound(engine::GameObject& object, const std::string& resource);

} // namespace content
