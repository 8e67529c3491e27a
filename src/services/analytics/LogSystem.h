#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observable.h"
#include "framework/systems/ISystem.h"
#include "services/analytics/LogEvent.h"

namespace Tolvane {

struct ConfigLogData;

/// The base of a structured-log service: it receives every published LogEvent, attaches the user
/// values the ConfigLog table lists ("BASE_INFO" for all, then the event's own row) and sends it.
class LogSystem : public ISystem {
public:
    static constexpr const char* BASE_INFO = "BASE_INFO";

    ~LogSystem() override;

    /// Publishes to every set-up log service, inside this call. Events before a set-up are lost.
    static void Log(const LogEvent& logEvent);
    static engine::Observable<LogEvent> OnLogEvent();

    bool IsReady() const override { return true; }
    void Setup() override;
    virtual bool HasLog(const ConfigLogData&) const { return true; }
    virtual void SendLog(const LogEvent&) {}

private:
    void HandleEvent(const LogEvent& evt);
    engine::Disposable subscription_;
};

} // namespace Tolvane
