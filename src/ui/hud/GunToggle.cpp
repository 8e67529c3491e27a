/*
 * Keeps one HUD weapon slot in step with the weapon equipped there. OnUpdate looks the weapon up
 * in the player's rack each frame, Read turns it into a Shown snapshot, and Show writes the
 * snapshot to the widgets when it differs from the last one drawn. Clearing drawn_ forces a full
 * redraw, which is how a new weapon and UpdateGunLock get the toggle's usability written again.
 */
#include "ui/hud/GunToggle.h"

#include "data/weapons/GunSpec.h"
#include "engine/scene/GameObject.h"
#include "framework/common/ProjectUtils.h"
#include "ui/hud/HudMenu.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"

namespace Grimhollow {

namespace {

Gun* GunOfSlot(int slot) {
    int index = HudMenu::RackIndexOfSlot(slot);
    auto* player = Player::Instance();
    if (index < 0 || player == nullptr || !player->weaponSelector) {
        return nullptr;
    }
    // The index was found in this same guns list, so it needs no upper range check.
    return player->weaponSelector->guns[std::size_t(index)].Get();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

/// A blade fires no rounds: it shows only that it never runs out.
std::string BulletText(const GunToggle::Shown& state) {
    std::string reserve =
        state.unlimited ? std::string("∞") : Tolvane::ProjectUtils::MoneyToString(state.reserve);
    return state.melee ? std::string("∞")
                       : Tolvane::ProjectUtils::MoneyToString(state.loaded) + "/" + reserve;
}

} // namespace

bool GunToggle::isOutOfBullet() const {
    return gun_ && gun_->OutOfAmmo();
}

std::string GunToggle::TotalBullet() const {
    if (!gun_ || !gun_->spec) {
        return "";
    }
    if (gun_->spec->unlimitedAmmo) {
        return "∞";
    }
    return Tolvane::ProjectUtils::MoneyToString(gun_->RemainingAmmo() + gun_->bulletValue);
}

GunToggle::Shown GunToggle::Read() const {
    Shown state;
    if (gun_ && gun_->spec) {
        state.loaded = gun_->bulletValue;
        state.reserve = gun_->RemainingAmmo();
        state.locked = gun_->spec->IsLocked();
        // A locked weapon is not counted as empty, so the lock and the out-of-ammo notice do not
        // show together.
        state.empty = !state.locked && gun_->OutOfAmmo();
        state.unlimited = gun_->spec->unlimitedAmmo;
        state.melee = gun_->_weaponType == WeaponType::Melee;
    } else {
        // No weapon, or one without a spec, reads as locked, with both counts left at -1.
        state.locked = true;
    }
    return state;
}

void GunToggle::OnUpdate() {
    // The slot's weapon can change between battles (equipping, unlocking); its counts change with every
    // shot. Only a change is drawn, so a steady frame writes nothing.
    Gun* now = GunOfSlot(slot);
    if (now != gun_.Get()) {
        gun_ = engine::Ref<Gun>(now);
        // Two weapons can give equal snapshots, and then the comparison below would miss the
        // switch.
        drawn_ = false;
    }
    Shown state = Read();
    if (!drawn_ || !(state == shown_)) {
        Show(state);
    }
}

void GunToggle::UpdateGunLock() {
    drawn_ = false;
    Show(Read());
}

void GunToggle::Show(const Shown& state) {
    // Worked out before shown_ is overwritten, or the old state would be lost. Going from 30 to 29
    // loaded rounds leaves it false; running out of ammo makes it true.
    bool changedUse = !drawn_ || state.locked != shown_.locked || state.empty != shown_.empty;
    shown_ = state;
    drawn_ = true;
    SetShown(lockIcon, state.locked);
    SetShown(outOfAmmoGroup, state.empty);
    float alpha = state.empty ? OutOfAmmoAlpha : 1.0f;
    if (gunAvatarImage) {
        gunAvatarImage->color.a = state.locked ? 0.0f : alpha;
    }
    if (bulletText) {
        bulletText->color.a = state.locked ? 0.0f : alpha;
        if (!state.locked) {
            bulletText->SetText(BulletText(state));
        }
    }
    // Usability follows the weapon only when it changes, so a prompt's lock of the slots holds.
    if (gunToggle && changedUse) {
        gunToggle->interactable = !state.locked && !state.empty;
    }
}

} // namespace Grimhollow
