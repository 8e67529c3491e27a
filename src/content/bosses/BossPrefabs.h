#pragma once

#include <string_view>

namespace Tolvane {
class ObjectPooler;
}

namespace content {

/// The two boss prefabs ("prefabs/bosses/female", "prefabs/bosses/male") and the three thrown objects
/// pooled in every battle ("Prefabs/Bosses/<pool tag>"). A boss is a whole zombie (skeleton, body, hit
/// boxes, the zombie's components) with the boss's own: the attack driver with its held objects, throw
/// pivots and (the male) weak spots, the tree starter and the boss's sounds.
class BossPrefabs {
public:
    /// The prefab of a zero-based boss kind (7 the female, 8 the male); empty for any other.
    static std::string_view PathOf(int zombieType);
    /// Adds the three boss pools to the battle's pooler, sized past what can be in flight at once.
    static void AddPools(Tolvane::ObjectPooler& pooler);
    static void Register();
};

} // namespace content
