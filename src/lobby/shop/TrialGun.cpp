/*
 * Keeps the id of the lent gun in user data, 0 meaning none.
 */
#include "lobby/shop/TrialGun.h"

#include "data/UserData.h"
#include "data/economy/PlayerResourceManager.h"
#include "data/profile/WeaponList.h"

namespace Grimhollow::TrialGun {

void Start(int gunId) {
    if (UserData::CurrentTryGun().Value() != 0) {
        if (auto* resources = PlayerResourceManager::Instance()) {
            resources->ResetGunUnlockByTryAds();
        }
    }
    UserData::CurrentTryGun().SetAndRaise(gunId);
    if (auto list = UserData::WeaponList().Value()) {
        list->SetWeaponTryAds(gunId, true);
        // The list was changed in place, so its listeners are told by hand.
        UserData::WeaponList().Raise();
    }
}

void KeepIfTrial(int gunId) {
    // With no trial in force IsTrial(0) is true, so 0 is ruled out first.
    if (gunId != 0 && IsTrial(gunId)) {
        UserData::CurrentTryGun().SetAndRaise(0);
    }
}

bool IsTrial(int gunId) {
    return UserData::CurrentTryGun().Value() == gunId;
}

} // namespace Grimhollow::TrialGun
