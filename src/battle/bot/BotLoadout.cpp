/*
 * Translates between equipped slots, weapon ids and positions in the player's rack. RackIndex does
 * the central step, searching the rack for the slot's equipped id, and the other lookups build on
 * it. Nothing is cached, so each call reflects the equipment and rack of that moment.
 */
#include "battle/bot/BotLoadout.h"

#include "data/UserData.h"
#include "data/weapons/GunSpec.h"
#include "engine/core/NumberFormat.h"
#include "weapons/guns/Gun.h"
#include "weapons/loadout/WeaponSelector.h"
#include "weapons/player/Player.h"

#include <sstream>

namespace Grimhollow {

int BotLoadout::EquippedId(int slot) {
    switch (slot) {
    case 0:
        return UserData::EquippedMainWeapon().Value();
    case 1:
        return UserData::EquippedMeleeWeapon().Value();
    case 2:
        return UserData::EquippedSpecialWeapon().Value();
    case 3:
        return UserData::EquippedHeavyWeapon().Value();
    default:
        return 0;
    }
}

int BotLoadout::RackIndex(int slot) {
    int id = EquippedId(slot);
    Player* player = Player::Instance();
    if (id == 0 || player == nullptr || !player->weaponSelector) {
        return -1;
    }
    const auto& guns = player->weaponSelector->guns;
    for (int i = 0; i < int(guns.size()); ++i) {
        if (guns[std::size_t(i)] && guns[std::size_t(i)]->spec && guns[std::size_t(i)]->spec->gunId == id) {
            return i;
        }
    }
    return -1;
}

Gun* BotLoadout::SlotGun(int slot) {
    int index = RackIndex(slot);
    // An index of 0 or more proves that the player and selector exist, so they are not tested
    // again.
    return index < 0 ? nullptr : Player::Instance()->weaponSelector->guns[std::size_t(index)].Get();
}

int BotLoadout::SlotOfRackIndex(int index) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        // RackIndex gives -1 for an empty slot, so without the sign test an index of -1 would
        // match the first empty one.
        if (index >= 0 && RackIndex(slot) == index) {
            return slot;
        }
    }
    return -1;
}

int BotLoadout::DefaultIndex() {
    return std::max(RackIndex(0), 0);
}

int BotLoadout::CheckWhichGunToSwitch(const std::string& priority) {
    std::stringstream pieces(priority);
    for (std::string piece; std::getline(pieces, piece, ';');) {
        auto number = engine::NumberFormat::ParseInt(piece);
        // Turns one-based numbers into slots: "4" becomes 3 and "2" becomes 1, while "1", "7" and
        // plain text all become 0, the main slot.
        int slot = number && *number >= 2 && *number <= 4 ? *number - 1 : 0;
        Gun* gun = SlotGun(slot);
        if (gun != nullptr && gun->Usable()) {
            return RackIndex(slot);
        }
    }
    return DefaultIndex();
}

std::string BotLoadout::TotalBullet(const Gun& gun) {
    if (gun.spec && gun.spec->unlimitedAmmo) {
        return "\xE2\x88\x9E";
    }
    return engine::NumberFormat::Grouped(std::int64_t(gun.LoadedBulletCount() + gun.RemainingAmmo()));
}

} // namespace Grimhollow
