#pragma once

#include <string>

namespace engine {

/// Why a stream failed: delivered once to OnError, after which the stream sends nothing more.
struct StreamError {
    std::string message;
};

/// The value of streams whose events carry nothing (timers, button clicks).
struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
};

} // namespace engine
