/*
 * Keeps the newest instance in a static slot and writes each event's parameters to the log as a
 * single line.
 */
#include "services/analytics/DebugLogSystem.h"

#include "engine/core/Log.h"
#include "services/analytics/ConfigLog.h"

#include <nlohmann/json.hpp>

namespace Tolvane {
namespace {
DebugLogSystem*& Slot() {
    static DebugLogSystem* instance = nullptr;
    return instance;
}
} // namespace

DebugLogSystem::DebugLogSystem() {
    Slot() = this;
}

DebugLogSystem::~DebugLogSystem() {
    // A newer instance may hold the slot by now, and it must stay reachable.
    if (Slot() == this) {
        Slot() = nullptr;
    }
}

DebugLogSystem* DebugLogSystem::Instance() {
    return Slot();
}

bool DebugLogSystem::HasLog(const ConfigLogData& log) const {
    return log.Console > 0;
}

void DebugLogSystem::SendLog(const LogEvent& evt) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : evt.Params()) {
        json[key] = value;
    }
    // Invalid UTF-8 in a value is replaced; the default handler would throw here.
    engine::Log::Info("{}", json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace Tolvane
