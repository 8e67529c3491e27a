/*
 * Gives each game moment a fixed trigger name and raises it through TrackingSystem, which sends
 * the table rows that list that name. The texts must match the table's Trigger column exactly; a
 * changed letter here stops those events without an error.
 */
#include "services/tracking/TrackingEventMapper.h"

#include "services/tracking/TrackingSystem.h"

namespace Tolvane::Tracking {

void TrackingEventMapper::NotifyGameStart() {
    TrackingSystem::NotifyEvent("OnGameStart");
}
void TrackingEventMapper::NotifySessionStart() {
    TrackingSystem::NotifyEvent("OnSessionStart");
}
void TrackingEventMapper::NotifySessionEnd() {
    TrackingSystem::NotifyEvent("OnSessionEnd");
}
void TrackingEventMapper::NotifyBattleStart() {
    TrackingSystem::NotifyEvent("OnBattleStart");
}
void TrackingEventMapper::NotifyBattleWin() {
    TrackingSystem::NotifyEvent("OnBattleWin");
}
void TrackingEventMapper::NotifyBattleLose() {
    TrackingSystem::NotifyEvent("OnBattleLose");
}
// Separate from the win and lose triggers: none of them raises another, so the caller has to
// notify each one that applies.
void TrackingEventMapper::NotifyBattleEnd() {
    TrackingSystem::NotifyEvent("OnBattleEnd");
}
void TrackingEventMapper::NotifyTutorialComplete() {
    TrackingSystem::NotifyEvent("OnTutorialComplete");
}

} // namespace Tolvane::Tracking
