#include "FpWeapon.hpp"
#include "Glb.hpp"
#include "Outputs.hpp"

namespace artgen {

OutputGroup ArmsGroup() {
    OutputGroup g{"arms", {}};
    for (WeaponDef (*def)() : {PistolDef, CrowbarDef, RifleDef, ShotgunDef, LauncherDef, DualPistolsDef,
                               MinigunDef, FlamethrowerDef, ChainsawDef}) {
        std::string file = def().file;
        g.outputs.push_back({"fp_arms_" + file + ".glb", [def] { return WriteGlb(BuildFpArms(def())); }});
        g.outputs.push_back({file + ".glb", [def] { return WriteGlb(BuildWeaponAlone(def())); }});
    }
    g.outputs.push_back({"rocket.glb", [] { return WriteGlb(RocketModel()); }});
    g.outputs.push_back({"saw_blade.glb", [] { return WriteGlb(SawBladeModel()); }});
    g.outputs.push_back({"firework.glb", [] { return WriteGlb(FireworkModel()); }});
    return g;
}

} // namespace artgen
