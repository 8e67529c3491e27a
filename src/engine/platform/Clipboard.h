#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The system clipboard while a window is open; without one (headless runs) a clipboard of the
/// process's own, so copying and pasting still round-trip.
class Clipboard {
public:
    static std::string Get();
    static void Set(std::string_view text);
};

} // namespace engine
