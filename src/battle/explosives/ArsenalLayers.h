#pragma once

namespace Grimhollow {

/// Physics layers of what the arsenal puts in the world. Projectiles pass through each other, through
/// fire zones and through the player, so that a salvo does not blow itself up at the muzzle.
struct ArsenalLayers {
    /// The scene's barrels: their own layer, since the zombies' body triggers on 11 pair with nothing
    /// and a barrel must still be touched by projectiles, fire and falling bodies.
    static constexpr int Barrel = 15;
    static constexpr int Projectile = 12; ///< rockets, fireworks, saw blades, shurikens
    static constexpr int FireZone = 13;   ///< burning areas
    static constexpr int Player = 14;     ///< the player's own body, if it has one

    /// Sets the layer matrix once; harmless to call again.
    static void Configure();
};

} // namespace Grimhollow
