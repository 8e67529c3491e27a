#pragma once

#include "data/weapons/GunType.h"
#include "engine/reactive/StreamError.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

#include <string>

namespace Grimhollow {

/// The statistics a weapon fights with at its current upgrade level. The gun loaders write them from
/// the gun tables; the firing code only reads them.
class GunSpec : public engine::Component {
public:
    std::string gunAvatar; ///< resource name of the weapon's picture
    int gunId = 0;
    int gunLevel = 0; ///< 0: locked
    std::string gunName;
    GunType gunType = GunType::None;
    bool unlimitedAmmo = false;
    bool noReload = false;
    bool unlockOnDefault = false;
    int magazineSize = 0;
    int damage = 0;
    int baseFireRateInRpm = 0;
    int fireRateInRpm = 0;
    int bulletAmount = 1;
    float baseReloadTime = 0; ///< milliseconds
    float reloadTimeInMillisecond = 0;
    int totalAmmoInWave = 0;
    float aoe = 0;
    int spreading = 0;
    int defaultAccuracy = 0;
    int minAccuracy = 0;
    int recoilPercent = 0;
    int counterRecoilPercent = 0;

    /// Raised after the statistics were rewritten.
    engine::Subject<engine::Unit> SpecUpdated;

    bool IsLocked() const { return gunLevel <= 0; }
};

} // namespace Grimhollow
