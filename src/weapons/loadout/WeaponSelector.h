#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/StreamError.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Grimhollow {

class Gun;
class ShootingMechanism;

/// The player's rack: every weapon of the game sits under it, owned or not, and exactly one is in hand,
/// the one at `selectedIndex`. A switch lowers the weapon in hand; only when the arms report that they
/// are down does the rack show the next one, give the arms its controller and raise it.
class WeaponSelector : public engine::Component {
public:
    /// Rack order, which is weapon id order: rack index k holds weapon k + 1.
    std::vector<engine::Ref<Gun>> guns;
    /// Controller resource k drives the arms for rack weapon k.
    std::vector<std::string> handAnims;
    int selectedIndex = 0;

    engine::Subject<engine::Unit> BulletCountChanged;
    /// A weapon was raised, or a weapon's statistics were applied again.
    engine::Subject<engine::Unit> WeaponChanged;
    /// The weapon in hand cannot fire any more; the gun list answers by selecting the main slot.
    engine::Subject<engine::Unit> OnSwitchToDefaultWeapon;

    ShootingMechanism& CurrentShooting() const;
    Gun& CurrentGun() const;
    bool IsActive() const { return IsEnabled(); }

    /// Lowers the weapon in hand; the one at `index` comes up when the arms are down.
    void SelectWeapon(int index);
    /// The arms are down.
    void AfterHandDown();
    /// Raises the weapon at `selectedIndex` once the slots are bound (at once when they are).
    void ActivateCurrentWeapon();
    void SetActive(bool value);
    /// Refills every weapon (the revive).
    void Reset();
    void SwitchToDefaultGun();
    /// The level of the first rack weapon with that id, 0 when none.
    int GetLevelGunFromId(int gunId) const;
    /// Every Gun under the rack, inactive ones included.
    void RetrieveWeapons();

protected:
    void OnStart() override;

private:
    engine::Routine RaiseWhenReady();
    void OnCurrentWeaponBulletChanged();
    void OnFinishFiring();
};

} // namespace Grimhollow
