/*
 * Gathers the registration of aim, gun and screen tasks into one call.
 */
#include "battle/bot/BotTasks.h"

namespace Grimhollow {

void RegisterBotTasks() {
    bot::RegisterAimTasks();
    bot::RegisterGunTasks();
    bot::RegisterScreenTasks();
}

} // namespace Grimhollow
