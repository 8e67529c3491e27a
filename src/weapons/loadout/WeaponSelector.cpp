/*
 * Switches weapons in two stages. SelectWeapon lowers the gun in hand and moves selectedIndex;
 * AfterHandDown then starts a routine that waits for the gun list, puts every gun away and raises
 * the selected one. Gun events are merged into the rack's own, and a fall back to the default
 * weapon is only announced here, leaving selectedIndex to whoever listens.
 */
#include "weapons/loadout/WeaponSelector.h"

#include "battle/bot/BotManager.h"
#include "data/weapons/GunList.h"
#include "data/weapons/GunSpec.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "ui/audio/UISoundManager.h"
#include "weapons/guns/Gun.h"
#include "weapons/guns/Hand.h"
#include "weapons/mechanism/ShootingMechanism.h"

namespace Grimhollow {

// The index is checked by at(), which throws when the rack is empty or selectedIndex lies outside
// it.
ShootingMechanism& WeaponSelector::CurrentShooting() const {
    return *guns.at(std::size_t(selectedIndex))->shooting;
}

Gun& WeaponSelector::CurrentGun() const {
    return *CurrentShooting().gun;
}

// Follows only the guns in the rack at this moment; any added later would need subscriptions of
// their own.
void WeaponSelector::OnStart() {
    for (auto& gun : guns) {
        gun->BulletCountChanged.Subscribe([this] { OnCurrentWeaponBulletChanged(); }).AddTo(*this);
        gun->shooting->ConfigApplied.Subscribe([this] { WeaponChanged.OnNext({}); }).AddTo(*this);
        gun->shooting->OnFinishFiring.Subscribe([this] { OnFinishFiring(); }).AddTo(*this);
    }
}

void WeaponSelector::OnCurrentWeaponBulletChanged() {
    BulletCountChanged.OnNext({});
    // Any gun's count can bring control here, but only the one in hand matters. During a shot the
    // switch is left to OnFinishFiring, so spending the last round does not cut the shot short.
    if (!CurrentGun().Usable() && !CurrentShooting().IsFiring() && !BotManager::IsBotPlaying()) {
        OnSwitchToDefaultWeapon.OnNext({});
    }
}

void WeaponSelector::OnFinishFiring() {
    // The bot picks its weapons itself.
    if (!CurrentGun().Usable() && !BotManager::IsBotPlaying()) {
        OnSwitchToDefaultWeapon.OnNext({});
    }
}

void WeaponSelector::SelectWeapon(int index) {
    if (index == selectedIndex || index < 0 || index >= int(guns.size())) {
        return;
    }
    if (auto* sounds = UISoundManager::Instance()) {
        sounds->PlaySelectGun();
    }
    // Must come before the index moves: CurrentShooting reads selectedIndex, and the new weapon
    // would be lowered instead of the old.
    CurrentShooting().PlayHandDown();
    selectedIndex = index;
}

void WeaponSelector::AfterHandDown() {
    // A rack disabled while the hand was going down stays put away.
    if (IsEnabled()) {
        ActivateCurrentWeapon();
    }
}

void WeaponSelector::ActivateCurrentWeapon() {
    Run(RaiseWhenReady());
}

engine::Routine WeaponSelector::RaiseWhenReady() {
    while (!GunList::isReady) {
        co_await engine::NextFrame{};
    }
    for (auto& gun : guns) {
        gun->SetActive(false);
    }
    // Read after the wait, so a selection made meanwhile is the one raised.
    Gun& gun = CurrentGun();
    // The list of controllers may be shorter than the rack; a gun beyond its end keeps the
    // controller its hand has.
    if (std::size_t(selectedIndex) < handAnims.size() && gun.hand->anim) {
        gun.hand->anim->SetController(handAnims[std::size_t(selectedIndex)]);
    }
    CurrentShooting().PlayHandUp();
    WeaponChanged.OnNext({});
}

void WeaponSelector::SetActive(bool value) {
    SetEnabled(value);
    if (value) {
        ActivateCurrentWeapon();
        return;
    }
    for (auto& gun : guns) {
        gun->SetActive(false);
    }
}

void WeaponSelector::Reset() {
    for (auto& gun : guns) {
        gun->Reset(ResetMode::RETRY);
    }
}

void WeaponSelector::SwitchToDefaultGun() {
    OnSwitchToDefaultWeapon.OnNext({});
}

int WeaponSelector::GetLevelGunFromId(int gunId) const {
    for (const auto& gun : guns) {
        if (gun->spec->gunId == gunId) {
            return gun->spec->gunLevel;
        }
    }
    // An unknown id reads as level 0, the same value a locked weapon has.
    return 0;
}

void WeaponSelector::RetrieveWeapons() {
    guns.clear();
    // The order found here becomes the rack index that selectedIndex and handAnims count by.
    for (Gun* gun : gameObject().GetComponentsInChildren<Gun>(true)) {
        guns.emplace_back(gun);
    }
}

} // namespace Grimhollow
