#pragma once

namespace Grimhollow {

/// Registers every task of the bot's tree with the behaviour-tree registry (again is harmless).
void RegisterBotTasks();

namespace bot {
void RegisterAimTasks();
void RegisterGunTasks();
void RegisterScreenTasks();
} // namespace bot

} // namespace Grimhollow
