#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace Grimhollow {

/// Where a boss turns before it moves or throws. Each leaves the boss as it was when what it turns to is
/// missing (no player, no gun in hand).
struct BossFacing {
    /// Looks back along the player's forward: at the player's post.
    static void FacePlayer(engine::Transform& boss);
    /// Looks along the player's forward: away from the post, before a jump back.
    static void TurnAway(engine::Transform& boss);
    /// Looks at the gun in the player's hands; `level` keeps the body upright.
    static void FaceGun(engine::Transform& boss, bool level);
    /// Looks along the world's −Z, the way every arena faces its post.
    static void FaceScene(engine::Transform& boss);
    /// The gun in hand, else the player, else nothing.
    static bool GunPosition(glm::vec3& position);
    static void Look(engine::Transform& boss, glm::vec3 direction);
};

} // namespace Grimhollow
