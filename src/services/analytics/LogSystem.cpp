/*
 * Passes log events from any caller to the log services through one shared subject. Log publishes,
 * each service's subscription from Setup calls HandleEvent, and that adds user values to a copy
 * before calling the virtual SendLog.
 */
#include "services/analytics/LogSystem.h"

#include "engine/reactive/Subject.h"
#include "framework/context/ContextProperty.h"
#include "framework/context/UserContext.h"
#include "services/analytics/ConfigLog.h"

namespace Tolvane {
namespace {

engine::Subject<LogEvent>& EventSubject() {
    static engine::Subject<LogEvent> subject;
    return subject;
}

LogEvent AttachInfos(const LogEvent& evt, const ConfigLogData& row) {
    LogEvent attached(evt);
    UserContext& store = UserContext::Instance();
    for (const std::string& key : row.Infos) {
        // A key with no value in the user context is skipped; one that has a value replaces an
        // event entry of the same name.
        if (auto text = store[key]) {
            attached.Set(key, *text);
        }
    }
    return attached;
}

} // namespace

LogSystem::~LogSystem() {
    // The subscription's callback holds a bare this, so it must not outlive the object.
    subscription_.Dispose();
}

void LogSystem::Log(const LogEvent& logEvent) {
    EventSubject().OnNext(logEvent);
}

engine::Observable<LogEvent> LogSystem::OnLogEvent() {
    return EventSubject().AsObservable();
}

void LogSystem::Setup() {
    subscription_ = OnLogEvent().Subscribe([this](const LogEvent& evt) { HandleEvent(evt); });
}

void LogSystem::HandleEvent(const LogEvent& evt) {
    static ContextProperty<ConfigLog> table;
    auto config = table.Value();
    if (!config) {
        return;
    }
    LogEvent sent(evt);
    if (auto base = config->Index_Key.find(BASE_INFO); base != config->Index_Key.end()) {
        sent = AttachInfos(sent, *base->second);
    }
    // Looked up by the name of the incoming event, so the row stays the same even if the base
    // values replaced "Name" in the copy.
    if (auto own = config->Index_Key.find(evt.Name()); own != config->Index_Key.end()) {
        sent = AttachInfos(sent, *own->second);
    }
    SendLog(sent);
}

} // namespace Tolvane
