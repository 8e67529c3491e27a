#pragma once

#include "data/economy/ResourceChangeSource.h"

#include <cstdint>
#include <string>

namespace Grimhollow {

/// The game's analytics events, sent to both analytics services. Fire and forget.
class TolProjectTrackingTemplates {
public:
    static void TrackResourceChange(const std::string& resourceId, std::int64_t lastAmount,
                                    std::int64_t currentAmount, ResourceChangeSource changeSource,
                                    const std::string& lastScreen, const std::string& currentScreen);
    static void TrackUpgrade(const std::string& resourceId, int gunId, int gunLevel, int requiredMoney);
};

} // namespace Grimhollow
