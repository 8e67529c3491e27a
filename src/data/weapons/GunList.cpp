/*
 * Keeps four weapon toggles in step with the weapon ids equipped in the profile. The rack is
 * reached through the player on each use, so Bind is tried on creation and again at start.
 * LoadSlot is where everything meets: it turns an id into a rack index, stores that in the toggle
 * and selects the weapon if the toggle is on. The other look-ups compare or return this stored
 * index.
 */
#include "data/weapons/GunList.h"

#include "data/UserData.h"
#include "data/weapons/GunSpec.h"
#include "engine/widgets/Toggle.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/GunToggle.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"

#include <charconv>

namespace Grimhollow {

namespace {

/// The equipped id of each slot, in list order.
std::array<Tolvane::ContextProperty<int>*, 4> EquippedIds() {
    // Must keep the order of gunToggles, because one slot number indexes both arrays.
    return {&UserData::EquippedMainWeapon(), &UserData::EquippedMeleeWeapon(),
            &UserData::EquippedSpecialWeapon(), &UserData::EquippedHeavyWeapon()};
}

} // namespace

void GunList::OnCreated() {
    // Filled before Bind, which may load the slots through this array at once.
    gunToggles = {mainWeaponToggle, meleeWeaponToggle, specialWeaponToggle, heavyWeaponToggle};
    Bind();
}

void GunList::OnStart() {
    // The HUD can be made before the player; then the slots bind on the first frame.
    Bind();
    auto ids = EquippedIds();
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
        // Each slot follows its own id from here on, even if Bind found no rack; LoadSlot simply
        // returns while there is no weapon to show.
        ids[slot]
            ->Subscribe([this, slot](const int& id) { LoadSlot(gunToggles[slot].Get(), id); })
            .AddTo(disposables_);
    }
}

void GunList::OnDestroyed() {
    // The callbacks capture this list, so they are released with it. isReady is static and would
    // otherwise stay true after the list is gone.
    disposables_.Dispose();
    isReady = false;
}

bool GunList::Bind() {
    // OnCreated and OnStart both call this; the flag prevents a second subscription to the rack.
    if (bound_) {
        return true;
    }
    WeaponSelector* rack = Rack();
    if (rack == nullptr) {
        return false;
    }
    bound_ = true;
    rack->OnSwitchToDefaultWeapon.Subscribe([this] { SwitchToDefaultWeapon(); }).AddTo(disposables_);
    LoadCurrentWeapons();
    // Set after the loading, so that the toggles have their rack indices before the rack is told
    // it may go on.
    isReady = true;
    return true;
}

WeaponSelector* GunList::Rack() const {
    Player* player = Player::Instance();
    return player != nullptr ? player->weaponSelector.Get() : nullptr;
}

int GunList::GunDefaultIndex() const {
    if (mainWeaponToggle) {
        return mainWeaponToggle->gunIndex;
    }
    return GetWeaponSelectorIndexFromId(UserData::EquippedMainWeapon().Value());
}

void GunList::LoadCurrentWeapons() {
    auto ids = EquippedIds();
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
        LoadSlot(gunToggles[slot].Get(), ids[slot]->Value());
    }
}

void GunList::LoadSlot(GunToggle* toggle, int gunId) {
    Gun* gun = GetGunFromId(gunId);
    // An unknown id does not end here: GetGunFromId falls back to rack weapon 0. This catches a
    // missing toggle, a missing or empty rack, and an empty place in it.
    if (toggle == nullptr || gun == nullptr) {
        return;
    }
    toggle->gunIndex = GetWeaponSelectorIndexFromId(gunId);
    toggle->Init(*gun);
    WeaponSelector* rack = Rack();
    // Only a slot that is on changes the weapon in use; equipping into another slot just updates
    // its toggle.
    if (toggle->gunToggle && toggle->gunToggle->IsOn() && rack != nullptr) {
        rack->SelectWeapon(toggle->gunIndex);
    }
}

int GunList::GetWeaponSelectorIndexFromId(int gunId) const {
    int found = 0;
    if (WeaponSelector* rack = Rack()) {
        for (int i = 0; i < int(rack->guns.size()); ++i) {
            const auto& gun = rack->guns[std::size_t(i)];
            // The search runs on after a match, so the last one wins: with ids 7, 9, 7, id 7 gives
            // 2. An unknown id gives 0, which callers cannot tell from a match at 0.
            if (gun && gun->spec && gun->spec->gunId == gunId) {
                found = i;
            }
        }
    }
    return found;
}

Gun* GunList::GetGunFromId(int gunId) const {
    WeaponSelector* rack = Rack();
    // The empty rack is ruled out first, since the look-up below answers 0 even then.
    if (rack == nullptr || rack->guns.empty()) {
        return nullptr;
    }
    return rack->guns[std::size_t(GetWeaponSelectorIndexFromId(gunId))].Get();
}

GunToggle* GunList::GetGunToggleByIndex(int index) const {
    switch (index) {
    case 2:
        return meleeWeaponToggle.Get();
    case 3:
        return specialWeaponToggle.Get();
    case 4:
        return heavyWeaponToggle.Get();
    default:
        return mainWeaponToggle.Get();
    }
}

GunToggle* GunList::CheckGunToggleById(int id) const {
    // If heavy and melee hold the same rack index, heavy is returned. Main is not compared, being
    // the answer for everything left.
    for (const auto* toggle : {&heavyWeaponToggle, &specialWeaponToggle, &meleeWeaponToggle}) {
        if (*toggle && (*toggle)->gunIndex == id) {
            return toggle->Get();
        }
    }
    return mainWeaponToggle.Get();
}

GunToggle* GunList::CheckGunToggleByType(GunType type) const {
    // The enum's number is used as the slot number, so GunType must keep to the numbering of
    // GetGunToggleByIndex.
    return GetGunToggleByIndex(static_cast<int>(type));
}

void GunList::SwitchToDefaultWeapon() {
    WeaponSelector* rack = Rack();
    if (rack != nullptr && mainWeaponToggle && mainWeaponToggle->gunIndex >= 0) {
        rack->SelectWeapon(mainWeaponToggle->gunIndex);
    }
}

void GunList::OnValueChanged(int index) {
    for (std::size_t slot = 0; slot < gunToggles.size(); ++slot) {
        if (gunToggles[slot] && gunToggles[slot]->gunToggle) {
            // Positions count from 0 here, while GetGunToggleByIndex counts from 1: melee is 1
            // here and 2 there. An index outside 0 to 3 turns every slot off.
            gunToggles[slot]->gunToggle->SetIsOn(int(slot) == index);
        }
    }
}

void GunList::ResetAmountChangedGunForBot() {
    for (auto& toggle : gunToggles) {
        if (toggle) {
            toggle->ResetAmountChangedGunForBot();
        }
    }
}

bool GunList::CheckWhichGunToSwitch(std::string_view switchGunPriority, int& gunIndex) const {
    while (!switchGunPriority.empty()) {
        std::size_t end = switchGunPriority.find(';');
        std::string_view piece = switchGunPriority.substr(0, end);
        int slot = 0;
        auto [rest, error] = std::from_chars(piece.data(), piece.data() + piece.size(), slot);
        // The whole piece must be a number, so a space or an empty piece fails and gunIndex stays
        // untouched. Pieces after the first usable slot are not read.
        if (error != std::errc{} || rest != piece.data() + piece.size()) {
            return false;
        }
        GunToggle* toggle = GetGunToggleByIndex(slot);
        if (toggle != nullptr && !toggle->isOutOfBullet()) {
            gunIndex = toggle->gunIndex;
            return true;
        }
        // Drops the piece just tried: "3;2" tries special, then becomes "2" and tries melee. A
        // trailing ";" leaves nothing and ends the loop.
        switchGunPriority =
            end == std::string_view::npos ? std::string_view{} : switchGunPriority.substr(end + 1);
    }
    // The main slot is taken here without asking for its bullets; an empty priority string also
    // ends up here.
    gunIndex = mainWeaponToggle ? mainWeaponToggle->gunIndex : 0;
    return true;
}

} // namespace Grimhollow
