#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Opens an address in the desktop's browser or mail program. The address goes to the opener as one
/// argument, never through a shell, and only http, https and mailto addresses are let through, so
/// text from a remote setting can never run a command.
class UrlOpener {
public:
    /// False (and a logged reason) when the address is refused or the opener cannot start.
    static bool Open(std::string_view url);
    /// Whether Open would let the address through.
    static bool IsAllowed(std::string_view url);
    /// The program started with the address; "xdg-open" unless changed (a kiosk build, a test).
    static void SetProgram(std::string program);
};

} // namespace engine
