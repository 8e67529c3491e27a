#pragma once

namespace Grimhollow {

/// How a weapon reloads: the whole missing amount at once, or one bullet per reload cycle (firing may
/// then interrupt the reload).
enum class ReloadType { None = 0, Clip = 1, Bullet = 2 };

} // namespace Grimhollow
