/*
 * Draws the avatar of an equipped gun. A change in a loadout slot runs BindIcon, which passes the
 * saved id to SetWeaponAvatar; that looks the gun up in the player's rack and loads the picture
 * named by its spec. With no player or an empty rack at that moment, the icon gets an empty
 * sprite.
 */
#include "ui/bindings/BindWeaponIcon.h"

#include "data/weapons/GunSpec.h"
#include "engine/assets/Pictures.h"
#include "engine/widgets/UiImage.h"
#include "lobby/shop/Loadout.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"

namespace Grimhollow {

void BindWeaponIcon::OnCreated() {
    instance_ = engine::Ref<BindWeaponIcon>(*this);
}

void BindWeaponIcon::OnStart() {
    // Any slot's change redraws: a gun moved between slots changes two of them at once.
    for (GunType slot : {GunType::Main, GunType::Melee, GunType::Special, GunType::Heavy}) {
        // The callback captures this component, so the subscription must end in OnDestroyed.
        disposables_.Add(Loadout::Equipped(slot)->Subscribe([this](const int&) { BindIcon(); }));
    }
    BindIcon();
}

void BindWeaponIcon::OnDestroyed() {
    disposables_.Dispose();
    // Only the registered icon clears the reference, so one destroyed after a newer one was
    // created leaves the newer in place.
    if (instance_.Get() == this) {
        instance_ = nullptr;
    }
}

void BindWeaponIcon::BindIcon() {
    if (auto* equipped = Loadout::Equipped(type)) {
        SetWeaponAvatar(equipped->Value());
    }
}

void BindWeaponIcon::SetWeaponAvatar(int id) {
    if (weaponAvatar) {
        weaponAvatar->sprite = LoadAvatarFromId(id);
    }
}

WeaponSelector* BindWeaponIcon::weaponSelector() {
    auto* player = Player::Instance();
    return player != nullptr ? player->weaponSelector.Get() : nullptr;
}

Gun* BindWeaponIcon::GetGunFromId(int gunId) {
    auto* rack = weaponSelector();
    if (rack == nullptr || rack->guns.empty()) {
        return nullptr;
    }
    Gun* found = nullptr;
    // The search does not stop at a match: in a rack with ids 3, 5, 3, a request for 3 gives the
    // third gun.
    for (const auto& gun : rack->guns) {
        if (gun && gun->spec && gun->spec->gunId == gunId) {
            found = gun.Get();
        }
    }
    // The first entry may itself be empty, so a caller must check for null even with a filled
    // rack.
    return found != nullptr ? found : rack->guns.front().Get();
}

engine::Sprite BindWeaponIcon::LoadAvatarFromId(int id) {
    Gun* gun = GetGunFromId(id);
    if (gun == nullptr || !gun->spec || gun->spec->gunAvatar.empty()) {
        return {};
    }
    auto image = engine::Resources::Load<engine::Image>(gun->spec->gunAvatar);
    engine::Sprite sprite;
    if (image) {
        sprite.image = engine::Ref<engine::Image>(image.get());
    }
    return sprite;
}

} // namespace Grimhollow
