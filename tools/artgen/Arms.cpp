/*
 * Lists the files to generate for weapons: three for each definition, then five models of
 * projectiles and thrown items. Only the names are worked out while listing; models and pictures
 * are built when an output's function is called.
 */
#include "FpWeapon.hpp"
#include "Glb.hpp"
#include "Outputs.hpp"
#include "Preview.hpp"

namespace artgen {

// With 17 entries the group holds 17 x 3 + 5 = 56 outputs; each needs its own file name.
std::vector<WeaponDef (*)()> AllWeaponDefs() {
    return {PistolDef,  CrowbarDef,          FlamethrowerDef, LauncherDef,      RifleDef,      ChainsawDef,
            ShotgunDef, LightningGunDef,     ChargeGunDef,    MultiLauncherDef, GasCanDef,     SawLauncherDef,
            MinigunDef, FireworkLauncherDef, ShurikensDef,    BladeDef,         DualPistolsDef};
}

OutputGroup ArmsGroup() {
    OutputGroup g{"arms", {}};
    for (WeaponDef (*def)() : AllWeaponDefs()) {
        std::string file = def().file;
        // Captures the function pointer by value, so it stays valid after the loop.
        g.outputs.push_back({"fp_arms_" + file + ".glb", [def] { return WriteGlb(BuildFpArms(def())); }});
        g.outputs.push_back({file + ".glb", [def] { return WriteGlb(BuildWeaponAlone(def())); }});
        // The shop's and the cards' picture, drawn from the same model.
        g.outputs.push_back({file + "_picture.png", [def] {
                                 WeaponDef d = def();
                                 return WeaponPicture(WriteGlb(BuildWeaponAlone(d)), 256, d.pictureYaw);
                             }});
    }
    g.outputs.push_back({"rocket.glb", [] { return WriteGlb(RocketModel()); }});
    g.outputs.push_back({"saw_blade.glb", [] { return WriteGlb(SawBladeModel()); }});
    g.outputs.push_back({"firework.glb", [] { return WriteGlb(FireworkModel()); }});
    g.outputs.push_back({"shuriken.glb", [] { return WriteGlb(ShurikenModel()); }});
    g.outputs.push_back({"gas_can_thrown.glb", [] { return WriteGlb(GasCanModel()); }});
    return g;
}

} // namespace artgen
