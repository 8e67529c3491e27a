/*
 * Picks the default data folder from the environment and creates a given folder on disk, reporting
 * failure as text rather than by a return code.
 */
#include "app/lib/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace grimhollow {

std::string DefaultDataFolder() {
    // Only an absolute path counts: an empty or relative value falls through to HOME, and without
    // HOME the folder lies under the current one.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::string(xdg) + "/grimhollow";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/grimhollow";
}

std::optional<std::string> PrepareDataFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error || !std::filesystem::is_directory(path)) {
        return "cannot use data folder " + path + ": " + (error ? error.message() : "not a folder");
    }
    return std::nullopt;
}

} // namespace grimhollow
