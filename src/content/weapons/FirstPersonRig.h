#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace content {

/// The player's first-person rig: the view that turns, the main camera, an overlay camera that draws
/// the arms and weapon over the scene (so the weapon never pokes through scenery), and the rack with
/// every weapon of assets/weapons/rack.json, each in the arms that hold it.
class FirstPersonRig {
public:
    static constexpr const char* PrefabPath = "Prefabs/Player/FirstPersonRig";
    static constexpr const char* RackResource = "weapons/rack.json";
    /// The layer of the arms and weapons, which only the overlay camera draws.
    static constexpr int WeaponLayer = 9;

    /// Builds the rig; its root carries the Player.
    static engine::GameObject& Build(engine::Transform* parent = nullptr);
    static void RegisterPrefabs();
};

} // namespace content
