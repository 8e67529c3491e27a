#include "app/lib/CommandLine.h"
#include "app/lib/Settings.h"

#include <cstdio>

int main(int argc, char** argv) {
    grimhollow::LaunchOptions launch;
    auto parsed = grimhollow::ParseCommandLine(argc, argv, launch);
    if (!parsed.run) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    grimhollow::GameSettings settings;
    if (!launch.settingsFile.empty()) {
        if (auto error = grimhollow::LoadSettings(launch.settingsFile, settings)) {
            std::fprintf(stderr, "grimhollow: %s\n", error->c_str());
            return 2;
        }
    }
    return 0;
}
