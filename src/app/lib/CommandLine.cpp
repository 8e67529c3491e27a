// The one source file that includes CLI11, which is slow to compile.
#include "app/lib/CommandLine.h"

#include "app/lib/Version.h"

#include <CLI/CLI.hpp>

#include <regex>

namespace grimhollow {
namespace {

// The pattern must match the whole text and allows two to five digits a side, so std::stoi cannot
// overflow; the range check then narrows it. "1280x720" passes, "99x720" matches but is too
// narrow, and "1280x720p" does not match. Both sides are stored before the range check, so a false
// return can leave refused numbers in `launch`.
bool ParseSize(const std::string& text, LaunchOptions& launch) {
    static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) {
        return false;
    }
    launch.width = std::stoi(match[1]);
    launch.height = std::stoi(match[2]);
    return launch.width >= 320 && launch.height >= 240 && launch.width <= 16384 && launch.height <= 16384;
}

// Options are bound to their variables by reference and written during the parse, so an absent
// flag keeps its default from LaunchOptions. `size` is taken as plain text, which ParseSize splits
// afterwards.
void AddGameFlags(CLI::App& app, LaunchOptions& launch, std::string& size) {
    app.add_option("--data-dir", launch.dataDir, "Folder of the save, the log and the analytics files");
    app.add_option("--settings", launch.settingsFile, "JSON settings file")->check(CLI::ExistingFile);
    app.add_option("--size", size, "Window size, WIDTHxHEIGHT");
    app.add_flag("--fullscreen", launch.fullscreen, "Fill the screen");
    app.add_flag("--mouse-look", launch.mouseLook, "Look by moving the mouse, without holding the button");
    app.add_flag("--debug-console", launch.debugConsole, "Enable the in-game debug console");
    app.add_flag("--bot", launch.bot, "Let the test bot play");
}

void AddScriptFlags(CLI::App& app, ScriptOptions& script) {
    app.add_option("--clock", script.clock, "Simulated local wall clock at boot, ISO 8601");
    app.add_option("--seed", script.seed, "Seed of every random source");
    app.add_option("--fps", script.fps, "Frames per simulated second")->check(CLI::Range(5, 1000));
    app.add_option("--locale", script.locale, "Device locale, such as ja_JP");
    app.add_option("--assets", script.assetsOverlay, "Folder laid over assets/")
        ->check(CLI::ExistingDirectory);
    app.add_option("--set", script.sets, "KEY=TEXT: a save entry written before the boot");
    // Required, so the runner stops with code 2 when no script is named, while --help and
    // --version still answer.
    app.add_option("script", script.script, "Script file, or - for standard input")->required();
}

} // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, LaunchOptions& launch,
                                   ScriptOptions* script) {
    CLI::App app(script != nullptr ? "Grimhollow journey runner" : "Grimhollow");
    app.set_version_flag("--version", std::string("Grimhollow ") + GameVersion);
    std::string size;
    AddGameFlags(app, launch, size);
    if (script != nullptr) {
        AddScriptFlags(app, *script);
    }
    // CLI11 reports help and version as exceptions derived from ParseError, so their handlers must
    // come first; otherwise both would end with code 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {false, 0, app.help()};
    } catch (const CLI::CallForVersion&) {
        return {false, 0, std::string("Grimhollow ") + GameVersion};
    } catch (const CLI::ParseError& error) {
        return {false, 2, std::string("grimhollow: ") + error.what()};
    }
    // Without --size the text is empty, and the size already in `launch` stays.
    if (!size.empty() && !ParseSize(size, launch)) {
        return {false, 2,
                "grimhollow: --size wants WIDTHxHEIGHT between 320x240 and 16384x16384, not " + size};
    }
    if (script != nullptr) {
        for (const std::string& set : script->sets) {
            // An empty entry has no '=' and is refused by the first test, before front() could
            // read it. "gold=" and "a=b=c" pass; "=5" has no key and fails.
            if (set.find('=') == std::string::npos || set.front() == '=') {
                return {false, 2, "grimhollow: --set wants KEY=TEXT, not " + set};
            }
        }
    }
    return {};
}

} // namespace grimhollow
