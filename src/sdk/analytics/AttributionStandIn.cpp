/*
 * Turns attribution events into JSON lines through an EventFile, and holds the process's current
 * attribution service.
 */
#include "sdk/analytics/AttributionStandIn.h"

#include <nlohmann/json.hpp>

namespace sdk {

void AttributionStandIn::SendEvent(const std::string& name,
                                   const std::map<std::string, std::string>& params) {
    // The map's pairs arrive sorted by key, and the other overload does the check and the writing.
    SendEvent(name, std::vector<std::pair<std::string, std::string>>(params.begin(), params.end()));
}

void AttributionStandIn::SendEvent(const std::string& name,
                                   const std::vector<std::pair<std::string, std::string>>& params) {
    if (!started_) {
        return;
    }
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) {
        // The ordered object keeps the order of adding; a repeated key keeps its first place and
        // takes the last value.
        values[key] = value;
    }
    file.Append(name, values);
}

namespace {
std::unique_ptr<IAttributionSdk>& Slot() {
    // Never destroyed: components may still reach the service while the process shuts down.
    static auto* slot = new std::unique_ptr<IAttributionSdk>(std::make_unique<AttributionStandIn>());
    return *slot;
}
} // namespace

IAttributionSdk& IAttributionSdk::Current() {
    return *Slot();
}

// Destroys the service held before; `sdk` must not be null, as Current dereferences it.
void IAttributionSdk::Install(std::unique_ptr<IAttributionSdk> sdk) {
    Slot() = std::move(sdk);
}

} // namespace sdk
