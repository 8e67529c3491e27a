#pragma once

#include "data/weapons/GunType.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/scene/Component.h"

#include <array>
#include <string_view>

namespace Grimhollow {

class Gun;
class GunToggle;
class WeaponSelector;

/// Binds the HUD's four slots (main, melee, special, heavy) to the equipped weapons of the profile and
/// answers look-ups between weapon ids, rack indices and slots.
class GunList : public engine::Component {
public:
    /// The slots are bound: the rack may raise its weapon.
    static inline bool isReady = false;

    engine::Ref<GunToggle> mainWeaponToggle, meleeWeaponToggle, specialWeaponToggle, heavyWeaponToggle;
    /// The four slots in that order.
    std::array<engine::Ref<GunToggle>, 4> gunToggles;

    /// The rack index of the main slot's weapon, the battle's default weapon.
    int GunDefaultIndex() const;
    /// Binds all four slots to their equipped weapons.
    void LoadCurrentWeapons();
    /// The last rack index holding weapon `gunId`, 0 when none does.
    int GetWeaponSelectorIndexFromId(int gunId) const;
    /// The rack weapon holding `gunId`, the first rack weapon when none does; null without a rack.
    Gun* GetGunFromId(int gunId) const;
    /// Slot number (1 main, 2 melee, 3 special, 4 heavy) to its toggle; any other number is main.
    GunToggle* GetGunToggleByIndex(int index) const;
    /// The first of heavy, special, melee bound to rack index `id`, else main.
    GunToggle* CheckGunToggleById(int id) const;
    GunToggle* CheckGunToggleByType(GunType type) const;
    void SwitchToDefaultWeapon();
    /// Turns on the slot at list position `index` and off the others.
    void OnValueChanged(int index);
    void ResetAmountChangedGunForBot();
    /// The test bot's choice: the rack index of the first slot, in the order of `switchGunPriority`
    /// (slot numbers separated by ';'), whose weapon has bullets left; the main slot's when none has.
    /// False when a piece is not a number.
    bool CheckWhichGunToSwitch(std::string_view switchGunPriority, int& gunIndex) const;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    WeaponSelector* Rack() const;
    /// Binds once the rack exists; true when bound.
    bool Bind();
    void LoadSlot(GunToggle* toggle, int gunId);

    engine::CompositeDisposable disposables_;
    bool bound_ = false;
};

} // namespace Grimhollow
