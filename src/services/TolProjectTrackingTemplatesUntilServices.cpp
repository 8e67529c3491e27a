// Stands in for the analytics templates until the tracking pipeline lands: the events are only logged.
#include "engine/core/Log.h"
#include "services/TolProjectTrackingTemplates.h"

namespace Grimhollow {

// The two screen names are accepted but do not appear in the log line.
void TolProjectTrackingTemplates::TrackResourceChange(const std::string& resourceId, std::int64_t lastAmount,
                                                      std::int64_t currentAmount,
                                                      ResourceChangeSource changeSource, const std::string&,
                                                      const std::string&) {
    // Logs the amounts before and after, not the difference: 100 and 150 of gold read "gold 100 ->
    // 150", followed by the source's name.
    engine::Log::Info("resource_change {} {} -> {} ({})", resourceId, lastAmount, currentAmount,
                      NameOf(changeSource));
}

void TolProjectTrackingTemplates::TrackUpgrade(const std::string& resourceId, int gunId, int gunLevel,
                                               int requiredMoney) {
    // The resource goes last, unlike in the parameter list: gun 3, level 2, 500 and gold read "gun
    // 3 level 2 for 500 gold".
    engine::Log::Info("item_upgrade gun {} level {} for {} {}", gunId, gunLevel, requiredMoney, resourceId);
}

} // namespace Grimhollow
