#pragma once

#include "services/analytics/LogSystem.h"

namespace Tolvane {

/// The installed log service: prints each event to the console as one JSON object of text values.
class DebugLogSystem : public LogSystem {
public:
    DebugLogSystem();
    ~DebugLogSystem() override;
    static DebugLogSystem* Instance();

    bool HasLog(const ConfigLogData& log) const override;
    void SendLog(const LogEvent& evt) override;
};

} // namespace Tolvane
