#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Tolvane {

/// A structured log event: a name, a number and named text values, in the order they were set.
class LogEvent {
public:
    /// "Name" = n and "Value" = f as JSON number text (1 gives "1.0").
    LogEvent(const std::string& n, float f);

    /// The entry of `key`; throws std::out_of_range when it is absent.
    const std::string& operator[](const std::string& key) const;
    /// Adds the entry, or replaces it where it stands.
    void Set(const std::string& key, std::string value);
    const std::string& Name() const { return (*this)["Name"]; }
    float Value() const;
    /// Sets the entry; chains.
    LogEvent& Param(const std::string& key, std::string value);
    bool Has(const std::string& key) const;
    const std::vector<std::pair<std::string, std::string>>& Params() const { return params_; }

private:
    std::vector<std::pair<std::string, std::string>> params_;
};

} // namespace Tolvane
