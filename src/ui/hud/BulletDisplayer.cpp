#include "ui/hud/BulletDisplayer.h"

#include "data/weapons/GunSpec.h"
#include "engine/scene/GameObject.h"
#include "framework/common/ProjectUtils.h"
#include "ui/widgets/WaveTitle.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"

#include <string>

namespace Grimhollow {

namespace {

bool FiresRounds(const Gun& gun) {
    return gun._weaponType != WeaponType::Melee;
}

/// The weapon at the rack's selected index; none while the index is out of the rack.
Gun* InHand(const WeaponSelector& rack) {
    auto at = std::size_t(rack.selectedIndex);
    return rack.selectedIndex >= 0 && at < rack.guns.size() ? rack.guns[at].Get() : nullptr;
}

void SetShown(const engine::Ref<engine::UiText>& text, bool shown) {
    if (text && text->gameObject().ActiveSelf() != shown) {
        text->gameObject().SetActive(shown);
    }
}

} // namespace

void BulletDisplayer::OnStart() {
    if (!weaponSelector) {
        if (auto* player = Player::Instance()) {
            weaponSelector = player->weaponSelector;
        }
    }
}

void BulletDisplayer::OnUpdate() {
    if (!weaponSelector) {
        return;
    }
    // Polled rather than subscribed: the weapon in hand changes with every switch, and only a change of
    // weapon or count is written.
    if (InHand(*weaponSelector) != gun_.Get()) {
        UpdateWeaponData();
    } else if (gun_ && (gun_->bulletValue != loaded_ || gun_->RemainingAmmo() != reserve_)) {
        UpdateBulletText();
    }
}

void BulletDisplayer::UpdateWeaponData() {
    Gun* gun = weaponSelector ? InHand(*weaponSelector) : nullptr;
    if (gun == nullptr) {
        return;
    }
    gun_ = engine::Ref<Gun>(gun);
    if (gunNameText) {
        // In the player's language, as the shop names it; the rack's own name while the texts lack it.
        gunNameText->SetText(
            gun_->spec ? WaveTitle::Text("gun." + std::to_string(gun_->spec->gunId), gun_->spec->gunName)
                       : "");
    }
    bool rounds = FiresRounds(*gun_);
    SetShown(loadedBulletsText, rounds);
    SetShown(remainingAmmoText, rounds);
    loaded_ = reserve_ = -1;
    UpdateBulletText();
}

void BulletDisplayer::UpdateBulletText() {
    if (!gun_) {
        return;
    }
    loaded_ = gun_->bulletValue;
    reserve_ = gun_->RemainingAmmo();
    if (loadedBulletsText) {
        loadedBulletsText->SetText(Tolvane::ProjectUtils::MoneyToString(loaded_));
    }
    if (remainingAmmoText) {
        bool unlimited = gun_->spec && gun_->spec->unlimitedAmmo;
        remainingAmmoText->SetText(
            "/" + (unlimited ? std::string("∞") : Tolvane::ProjectUtils::MoneyToString(reserve_)));
    }
}

} // namespace Grimhollow
