#pragma once

namespace content {

/// The boss days' ground in the scene being built: the boss points (index 2 the hole, dressed as one),
/// the two walk points, and where the male lands when it leaps at the post.
class BossArena {
public:
    /// Call after the scene's spawn points exist; replaces the boss points they came with.
    static void Build();
};

} // namespace content
