#pragma once

#include <string>

namespace Grimhollow {

class Gun;

/// The four equipped slots as the bot sees them: slot 0 main, 1 melee, 2 special, 3 heavy. Rack
/// indices are those of the player's weapon selector; -1 stands for an empty slot.
class BotLoadout {
public:
    static constexpr int SlotCount = 4;

    /// The weapon id equipped in the slot; 0 when none.
    static int EquippedId(int slot);
    /// The rack's weapon in the slot; null when the slot is empty or the rack lacks it.
    static Gun* SlotGun(int slot);
    static int RackIndex(int slot);
    /// The slot holding rack weapon `index`, -1 when no slot does.
    static int SlotOfRackIndex(int index);
    /// The main slot's rack index (0 when it is empty).
    static int DefaultIndex();
    /// The first slot in `priority` ("4;3;2;1": one-based slots separated by ';') whose weapon can
    /// fire (owned, with ammunition), else the main slot; as a rack index. A piece that is not a number
    /// counts as the main slot.
    static int CheckWhichGunToSwitch(const std::string& priority);
    /// The log's ammunition cell: "∞" for an unlimited weapon, else loaded plus reserve, grouped.
    static std::string TotalBullet(const Gun& gun);
};

} // namespace Grimhollow
