#pragma once

namespace engine {
class GameObject;
}

namespace Grimhollow {

/// Hurts the boss's thrown object and weak spot on `target` itself, each when present. Every weapon
/// that meets something calls it on each contact, body part or not.
void HurtBossTargets(engine::GameObject& target, int damage);

} // namespace Grimhollow
