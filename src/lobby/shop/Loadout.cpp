/*
 * Maps a gun type to the saved properties of its slot. Both lookups return the address of the
 * UserData property itself, so a write through the pointer changes the loadout directly.
 */
#include "lobby/shop/Loadout.h"

#include "data/UserData.h"

namespace Grimhollow::Loadout {

Tolvane::ContextProperty<int>* Equipped(GunType type) {
    switch (type) {
    case GunType::Main:
        return &UserData::EquippedMainWeapon();
    case GunType::Melee:
        return &UserData::EquippedMeleeWeapon();
    case GunType::Special:
        return &UserData::EquippedSpecialWeapon();
    case GunType::Heavy:
        return &UserData::EquippedHeavyWeapon();
    default:
        // Callers passing a type that may be None must test for null.
        return nullptr;
    }
}

Tolvane::ContextProperty<int>* Previous(GunType type) {
    switch (type) {
    case GunType::Main:
        return &UserData::PreviousMainGunEquipped();
    case GunType::Melee:
        return &UserData::PreviousMeleeGunEquipped();
    case GunType::Special:
        return &UserData::PreviousSpecialGunEquipped();
    case GunType::Heavy:
        return &UserData::PreviousHeavyGunEquipped();
    default:
        return nullptr;
    }
}

bool IsEquipped(int gunId) {
    for (auto type : {GunType::Main, GunType::Melee, GunType::Special, GunType::Heavy}) {
        // Dereferenced without a test because Equipped has a case for each of the four listed
        // types; a type added to the list needs one too.
        if (Equipped(type)->Value() == gunId) {
            return true;
        }
    }
    return false;
}

} // namespace Grimhollow::Loadout
