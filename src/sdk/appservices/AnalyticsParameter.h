#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace sdk {

/// One parameter of the mobile analytics service: a name and a 64-bit integer, a double or a text.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

} // namespace sdk
