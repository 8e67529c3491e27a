// TEMPORARY: the data developer replaces this file with the gun list. Until then the main slot holds
// the first weapon of the rack and the slots count as bound as soon as the list exists.
#include "data/weapons/GunList.h"

#include "data/weapons/GunSpec.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"

namespace Grimhollow {

void GunList::OnCreated() {
    isReady = true;
}

void GunList::OnDestroyed() {
    isReady = false;
}

int GunList::GunDefaultIndex() const {
    return 0;
}

int GunList::GetWeaponSelectorIndexFromId(int gunId) const {
    int found = 0;
    if (auto* player = Player::Instance(); player && player->weaponSelector) {
        const auto& guns = player->weaponSelector->guns;
        for (int i = 0; i < int(guns.size()); ++i) {
            if (guns[i] && guns[i]->spec && guns[i]->spec->gunId == gunId) {
                found = i;
            }
        }
    }
    return found;
}

} // namespace Grimhollow
