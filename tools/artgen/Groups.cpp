/*
 * Lists what can be generated, by group; a zombie's bytes are built only when its make runs.
 */
#include "Glb.hpp"
#include "Outputs.hpp"
#include "Zombie.hpp"

namespace artgen {

OutputGroup ZombieGroup() {
    OutputGroup g{"zombies", {}};
    // Each lambda copies its kind, as it runs after this loop ends.
    for (const ZombieKind& kind : ZombieKinds())
        g.outputs.push_back({kind.file + ".glb", [kind] { return WriteGlb(BuildZombie(kind)); }});
    return g;
}

std::vector<OutputGroup> AllGroups() {
    return {ZombieGroup(), PropGroup(), SoundGroup(), ArmsGroup(), EffectGroup(), BossGroup()};
}

} // namespace artgen
