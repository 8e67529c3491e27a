#pragma once

#include "data/weapons/GunType.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tolvane {
struct GunConfigData;
struct GunUpgradeConfigData;
} // namespace Tolvane

namespace Grimhollow {

/// The statistics a weapon fights with at its current level, written by its loader from the gun and
/// level tables and read by the firing code.
class GunSpec : public engine::Component {
public:
    std::string gunAvatar; ///< picture for the HUD and the shop
    int gunId = 0;
    int gunLevel = 0; ///< 0: locked
    std::string gunName;
    GunType gunType = GunType::None;
    bool unlimitedAmmo = false;
    bool noReload = false; ///< no reload button while in hand (automatic reloads still happen)
    bool unlockOnDefault = false;
    int magazineSize = 0;
    int damage = 0;
    int baseFireRateInRpm = 0; ///< level 1's, whatever the level
    int fireRateInRpm = 0;
    int bulletAmount = 0;              ///< pellets or projectiles a shot
    float baseReloadTime = 0;          ///< milliseconds, level 1's
    float reloadTimeInMillisecond = 0; ///< milliseconds
    int totalAmmoInWave = 0;           ///< reserve given at every refill
    float aoe = 0;
    int spreading = 0;
    int defaultAccuracy = 0;
    int minAccuracy = 0;
    int recoilPercent = 0;
    int counterRecoilPercent = 0;
    engine::Signal<> SpecUpdated; ///< after every ApplyConfigs

    /// An unlimited weapon's reserve, whatever its rows say.
    static constexpr int UnlimitedReserve = 999;

    bool IsLocked() const { return gunLevel <= 0; }
    /// Seconds between two shots at level 1's rate; 0 for a rate of 0.
    float FiringCooldown() const { return baseFireRateInRpm > 0 ? 60.0f / baseFireRateInRpm : 0; }

    /// Copies the gun's row, the current level's row and level 1's row into the statistics in one step.
    virtual void ApplyConfigs(const Tolvane::GunConfigData& config,
                              const Tolvane::GunUpgradeConfigData& upgrade,
                              const Tolvane::GunUpgradeConfigData& original);
};

} // namespace Grimhollow
