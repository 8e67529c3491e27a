#pragma once

#include <array>
#include <string_view>

namespace content {

/// The seven ordinary zombie prefabs, registered under "prefabs/zombies/<kind>". Each instance is a
/// whole zombie: skeleton, skins, eyes, animator, hit boxes and rag-doll bodies on the bones, the
/// zombie's components and a blob shadow. Kinds count from 0 here, as on the actor.
class ZombiePrefabs {
public:
    struct Kind {
        std::string_view path;  ///< the prefab's resource path
        std::string_view model; ///< the generated model
        int zombieType;         ///< Zombie::ZombieType, from 0
    };
    static const std::array<Kind, 7>& Kinds();
    /// The path of the prefab for a zero-based kind; empty when there is none.
    static std::string_view PathOf(int zombieType);

    static void Register();
};

} // namespace content
