#pragma once

namespace Grimhollow {

/// Tuning of the saw blade.
struct SawDeflectData {
    float SawSpeed = 25;     ///< metres a second
    float DeflectRadius = 6; ///< metres the blade looks for its next zombie
    int MaxDeflect = 2;      ///< carried for the designers; the blade stops at its third zombie
    int ExplodeDamage = 150;
    float ExplodeTime = 1;              ///< carried for the designers; the blast comes a second after the hit
    float ExplodeRadius = 3;            ///< metres
    int FirstShootExplodePercent = 30;  ///< chance in 100 (r <= it, so 31 in 100 for 30) at the first zombie
    int SecondShootExplodePercent = 50; ///< the same at the second
};

} // namespace Grimhollow
