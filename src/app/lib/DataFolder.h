#pragma once

#include <optional>
#include <string>

namespace grimhollow {

/// Where the save, the log and the analytics files live: the --data-dir folder, else
/// $XDG_DATA_HOME/grimhollow, else ~/.local/share/grimhollow.
std::string DefaultDataFolder();

/// Creates the folder (and its parents). Returns one clear line on failure.
std::optional<std::string> PrepareDataFolder(const std::string& path);

} // namespace grimhollow
