#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace grimhollow {

/// What an author would set on the scene, given as flags to the game and the test programs.
struct LaunchOptions {
    std::string dataDir; ///< empty: $XDG_DATA_HOME/grimhollow
    std::string settingsFile;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool mouseLook = false; ///< look by moving the mouse, without holding the button
    bool debugConsole = false;
    bool bot = false;
};

/// The journey runner's own flags, on top of the game's.
struct ScriptOptions {
    std::string clock = "2026-03-05T14:00:00"; ///< the simulated wall clock at boot, local time
    std::uint64_t seed = 1;
    int fps = 60;
    std::string locale = "en_US";
    std::string assetsOverlay;
    std::vector<std::string> sets; ///< KEY=TEXT save entries written before the boot
    std::string script;            ///< a file, or "-" for standard input
};

/// The result of reading the command line: run, or stop at once with `exitCode` after printing `message`
/// (the help or version text with code 0, one clear line with code 2).
struct ParsedCommandLine {
    bool run = true;
    int exitCode = 0;
    std::string message;
};

/// Reads the game's flags, and the runner's too when `script` is given. Never opens anything.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, LaunchOptions& launch,
                                   ScriptOptions* script = nullptr);

} // namespace grimhollow
