/*
 * Looks up the left-hand model paired with a weapon id and switches it on, changing nothing when
 * the chosen entry is missing or null.
 */
#include "weapons/loadout/SecondWeaponSelector.h"

#include "engine/scene/GameObject.h"

namespace Grimhollow {

void SecondWeaponSelector::SetupSecondWeapon(int gunId) {
    std::size_t index = 0;
    for (std::size_t i = 0; i < matchRightGunIndex.size(); ++i) {
        if (matchRightGunIndex[i] == gunId) {
            index = i;
        }
    }
    if (index >= guns.size() || !guns[index]) {
        return;
    }
    currentGun = guns[index];
    currentGun->SetActive(true);
}

} // namespace Grimhollow
