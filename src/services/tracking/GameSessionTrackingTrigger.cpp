/*
 * Drives the play session: it waits for the tracking system, loads the record and raises the
 * count, announces the session and then keeps saving in a loop. A trip to the background saves and
 * announces an end, while a return to the foreground starts no new session.
 */
#include "services/tracking/GameSessionTrackingTrigger.h"

#include "services/tracking/GameSessionDataProvider.h"
#include "services/tracking/TrackingEventMapper.h"
#include "services/tracking/TrackingSystem.h"

namespace Tolvane::Tracking {

void GameSessionTrackingTrigger::OnStart() {
    Run(WaitForTracking());
}

engine::Routine GameSessionTrackingTrigger::WaitForTracking() {
    co_await engine::Until{
        [] { return TrackingSystem::Instance() != nullptr && TrackingSystem::Instance()->IsReady(); }};
    StartNewSession();
}

void GameSessionTrackingTrigger::StartNewSession() {
    if (!dataProvider) {
        return;
    }
    // Loading replaces the current statistics with the saved ones, so an increment made earlier
    // would be lost.
    dataProvider->LoadData();
    dataProvider->currentSessionStats.SessionCount += 1;
    dataProvider->UpdateAndSaveSessionProgress();
    // Raised after the update, so values resolved now include the new count.
    TrackingEventMapper::NotifySessionStart();
    Run(UpdateSession());
}

engine::Routine GameSessionTrackingTrigger::UpdateSession() {
    // Has no exit of its own, and tests the provider again on each pass because the wait gives it
    // time to go away.
    for (;;) {
        if (dataProvider) {
            dataProvider->UpdateAndSaveSessionProgress();
        }
        co_await engine::Seconds{saveInterval};
    }
}

void GameSessionTrackingTrigger::OnApplicationPause(bool paused) {
    if (!paused || !dataProvider) {
        return;
    }
    // Before the session has started the record is not loaded, and the provider saves nothing.
    dataProvider->UpdateAndSaveSessionProgress();
    TrackingEventMapper::NotifySessionEnd();
}

} // namespace Tolvane::Tracking
