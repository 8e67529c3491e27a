/*
 * Builds the text cells of one battle's log line from live game state: the player, the active
 * zombies, the gun toggles and the counters in BotManager. Cells fixes the column order and calls
 * the helpers, which put a placeholder where an object is missing so that the row keeps its
 * length. It must run before those counters are reset and while the battle's objects still exist.
 */
#include "battle/bot/BotLogLine.h"

#include "battle/bot/BotData.h"
#include "battle/bot/BotManager.h"
#include "battle/bot/SaveLogFile.h"
#include "battle/spawn/SpawnZombies.h"
#include "battle/zombie/Zombie.h"
#include "battle/zombie/ZombieHealth.h"
#include "data/UserData.h"
#include "data/tables/BattleWaveConfig.h"
#include "data/weapons/GunList.h"
#include "engine/core/DateTime.h"
#include "ui/hud/HudMenu.h"
#include "weapons/loadout/GunToggle.h"
#include "weapons/player/Player.h"
#include "weapons/player/PlayerHealth.h"

#include <fmt/format.h>

namespace Grimhollow {
namespace {

std::string Mission() {
    auto& table = Tolvane::BattleWaveConfig::Instance();
    // The stored wave is used directly as a zero-based row; a value outside the table leaves the
    // cell empty.
    int day = UserData::CurrentWave().Value();
    if (!table || day < 0 || day >= int(table->dataArray.size())) {
        return "";
    }
    return table->dataArray[std::size_t(day)].WaveName;
}

std::string PlayerHp() {
    Player* player = Player::Instance();
    return player != nullptr && player->playerHealth ? std::to_string(player->playerHealth->HealthPoint())
                                                     : "0";
}

std::string ZombiesHp() {
    long total = 0;
    if (auto* spawner = SpawnZombies::Instance()) {
        for (Zombie* zombie : spawner->activeZombies) {
            // Zombies in other states may still be in the active list, so only live ones with a
            // health component add to the total.
            if (zombie != nullptr && zombie->zombieState == Zombie::ZombieState::Live &&
                zombie->zombieHealth) {
                total += zombie->zombieHealth->HealthPoint();
            }
        }
    }
    return std::to_string(total);
}

void AddSlots(std::vector<std::string>& cells) {
    Player* player = Player::Instance();
    // This order sets the column order. Each type adds exactly three cells, even without a toggle,
    // because a skipped one would shift all the cells after it.
    for (GunType type : {GunType::Main, GunType::Melee, GunType::Special, GunType::Heavy}) {
        GunToggle* slot =
            player != nullptr && player->gunList ? player->gunList->CheckGunToggleByType(type) : nullptr;
        cells.push_back(slot != nullptr ? slot->GunName() : "");
        cells.push_back(slot != nullptr ? std::to_string(slot->amountChangedGun) : "0");
        cells.push_back(slot != nullptr ? slot->TotalBullet() : "");
    }
}

} // namespace

std::string BotLogLine::PlayingTime(float seconds) {
    // The comparison also turns a negative or NaN time into 0 before the cast.
    int whole = seconds > 0 ? int(seconds) : 0;
    // For 3725 seconds, 62 whole minutes wrap to 2 and 5 seconds remain, which gives "2:5".
    return fmt::format("{}:{}", whole / 60 % 60, whole % 60);
}

std::string BotLogLine::Date() {
    auto now = engine::DateTime::Now();
    // On the twelve-hour clock, hours 0 and 12 both show as 12, and 13 shows as 1.
    int hour = now.Hour() % 12 == 0 ? 12 : now.Hour() % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", now.Month(), now.Day(), now.Year(), hour, now.Minute(),
                       now.Second(), now.Hour() < 12 ? "AM" : "PM");
}

std::string BotLogLine::Separator() {
    // Sized from the column list, so the separator follows when a column is added.
    return SaveLogFile::ArrayToString(std::vector<std::string>(SaveLogFile::Columns().size(), "------"));
}

std::vector<std::string> BotLogLine::Cells(const std::string& result) {
    BotManager* bot = BotManager::Instance();
    std::vector<std::string> cells = {Date(),
                                      Mission(),
                                      result,
                                      bot != nullptr && bot->botData ? bot->botData->botName : "",
                                      std::to_string(BotManager::amountHealUse),
                                      PlayingTime(HudMenu::playingTime),
                                      result == "Lose" ? "0" : PlayerHp(),
                                      std::to_string(BotManager::amountRevive)};
    // The 8 cells above, 12 from the slots and the zombies' health make 21; a new cell needs a
    // matching column in SaveLogFile.
    AddSlots(cells);
    cells.push_back(result == "Win" ? "0" : ZombiesHp());
    return cells;
}

} // namespace Grimhollow
