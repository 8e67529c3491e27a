#pragma once

#include <string_view>

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace Tolvane {
class ObjectPooler;
} // namespace Tolvane

namespace Grimhollow {
class Gun;
class ShootingMechanism;
} // namespace Grimhollow

namespace content {

struct WeaponEntry;

/// The weapons beyond the plain hitscan guns and swung weapons: their guns, firing mechanisms and
/// effects, and the battle's pools of rockets, fireworks, cans, blades, stars, blasts and fires.
class ArsenalPrefabs {
public:
    static constexpr const char* PoolsPrefabPath = "Prefabs/Battle/ArsenalPools";

    /// Whether the rack may name this mechanism ("hitscan" and "melee" included).
    static bool Knows(std::string_view mechanism);
    /// The gun kind the mechanism needs (a plain Gun for most).
    static Grimhollow::Gun& AddGun(std::string_view mechanism, engine::GameObject& object);
    /// The mechanism and its effects for the arsenal's kinds; null for "hitscan" and "melee".
    static Grimhollow::ShootingMechanism* AddMechanism(const WeaponEntry& entry, engine::GameObject& object,
                                                       Grimhollow::Gun& gun, engine::GameObject& arms,
                                                       engine::Camera& aimingCamera);
    /// Gives the pooler the projectile pools, and sets the physics layers they fly on.
    static void AddPools(Tolvane::ObjectPooler& pooler);
    /// The projectile pools on an object of their own.
    static engine::GameObject& BuildPools(engine::Transform* parent = nullptr);
    static void Register();
};

} // namespace content
