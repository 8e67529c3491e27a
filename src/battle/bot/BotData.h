#pragma once

#include <memory>
#include <string>

namespace Grimhollow {

/// A test-bot profile: how a kind of player aims, switches, heals and takes revives. Loaded from
/// assets/bot/<name>.json; a field the file leaves out keeps its default below.
class BotData {
public:
    std::string botName;
    int amountZombieArround = 2;               ///< zombies within distanceZombieArround that count as pressed
    int distanceZombieArround = 5;             ///< metres
    int distanceZombieReload = 10;             ///< metres: a zombie this near keeps the bot from reloading
    float findZombieRatio = 1;                 ///< 0..1 of the bot's widest view and farthest search
    float aimZombieSpeed = 1;                  ///< times the aiming task's turning speed
    float aimZombieHeadRatio = 50;             ///< percent of lives aimed at the head
    float switchGunRatio = 20;                 ///< percent chance, each 1.5 s, of taking the preferred gun
    std::string switchGunPriority = "4;3;2;1"; ///< slots, most wanted first: 1 main ... 4 heavy
    bool autoHeal = true;
    float healRatio = 40; ///< percent of full health at which a pressed bot heals
    int zombiesArroundBarrel = 4;
    float shotBarrelRatio = 1;
    float watchAdsRatio = 50; ///< percent chance of taking a revive

    /// The profile in assets/bot/<name>.json; null (logged with the file and reason) when it is
    /// missing or malformed.
    static std::shared_ptr<BotData> Load(const std::string& name);
    /// The same from JSON text; `source` names it in the log.
    static std::shared_ptr<BotData> Parse(const std::string& text, const std::string& source);
};

} // namespace Grimhollow
