#pragma once

#include <string>

namespace Tolvane {

/// A structured log event of the framework: a name and a value. Published on engine::MessageBroker,
/// where the debug-log service picks it up.
struct LogEvent {
    std::string name;
    double value = 0;
};

} // namespace Tolvane
