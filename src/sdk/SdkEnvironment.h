#pragma once

#include <functional>
#include <string>

namespace sdk {

/// What the outside services' stand-ins need of the app: where they keep their files, and a way to
/// answer on a later frame, as a platform library's callbacks do.
class SdkEnvironment {
public:
    /// The game's data folder; empty (the default, and in tests) keeps every stand-in in memory.
    static void SetDataFolder(std::string folder);
    static const std::string& DataFolder();

    /// Where remote values come from: a file path or an https address of one JSON object; empty means
    /// there is no remote document and the defaults stay in force.
    static void SetRemoteConfigSource(std::string source);
    static const std::string& RemoteConfigSource();

    /// Runs `action` on the next frame, never inside the caller's call. Dropped when the world resets.
    static void Later(std::function<void()> action);
};

} // namespace sdk
