/*
 * Copies table rows into a weapon's statistics in one call: identity and flags come from the gun's
 * row, the fighting numbers from the current level's row, and the two base values from level 1's
 * row.
 */
#include "data/weapons/GunSpec.h"

#include "data/tables/GunConfig.h"
#include "data/tables/GunUpgradeConfig.h"

namespace Grimhollow {

void GunSpec::ApplyConfigs(const Tolvane::GunConfigData& config, const Tolvane::GunUpgradeConfigData& upgrade,
                           const Tolvane::GunUpgradeConfigData& original) {
    gunName = config.GunName;
    gunType = config.GunType;
    unlimitedAmmo = config.UnlimitedAmmo;
    noReload = config.NoReload;
    unlockOnDefault = config.UnlockOnDefault;
    bulletAmount = config.BulletAmount;
    magazineSize = upgrade.ClipSize;
    damage = upgrade.Damage;
    baseFireRateInRpm = original.FireRateInRpm;
    fireRateInRpm = upgrade.FireRateInRpm;
    baseReloadTime = static_cast<float>(original.ReloadTime);
    reloadTimeInMillisecond = static_cast<float>(upgrade.ReloadTime);
    // The gun's flag overrides the level row, so an unlimited weapon holds 999 even if its row
    // says 30.
    totalAmmoInWave = config.UnlimitedAmmo ? UnlimitedReserve : upgrade.TotalAmmoInWave;
    aoe = upgrade.Aoe;
    spreading = upgrade.Spreading;
    defaultAccuracy = upgrade.DefaultAccuracy;
    minAccuracy = upgrade.MinAccuracy;
    recoilPercent = upgrade.RecoilPercent;
    counterRecoilPercent = upgrade.CounterRecoilPercent;
    // Emitted last, so that a listener reading the fields finds them all updated.
    SpecUpdated.Emit();
}

} // namespace Grimhollow
