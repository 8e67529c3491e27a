// Stands in for the battle's analytics events until the services land: they are only logged.
#include "engine/core/Log.h"
#include "services/tracking/BattleTrackingTemplates.h"

namespace Grimhollow {

void TolProjectTrackingTemplates::TrackBattleStart() {
    engine::Log::Info("battle_start");
}
void TolProjectTrackingTemplates::TrackBattleEnd() {
    engine::Log::Info("battle_end");
}
void TolProjectTrackingTemplates::TrackForceQuit() {
    engine::Log::Info("force_quit");
}

} // namespace Grimhollow
